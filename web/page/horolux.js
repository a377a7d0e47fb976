// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end starts here: the program is loaded (bridge.js), the
// main window built from its design table (form.js), the sheet drawn beside
// it and printed (sheet_print.js), Find opened (find.js). The window's and
// Find's captions, lists, checks and messages, the sheet, the papers and the
// starting inputs come from the program (web/web_api.cpp); the page's own
// are only the download buttons (index.html) and which paper a locale's
// region prints on (sheet_print.js). `Horolux` is what scripts driving the
// page (its tests, tests/web/figures.mjs) read.
"use strict";

const Horolux = (() => {
  // The text metrics the layout is made with: the face's, which the replay
  // draws with.
  const faceMeasure = {
    width: (text, pixels, bold) => HoroluxSheet.textWidth(text, pixels, bold),
    height: (pixels, bold) => HoroluxSheet.cell(pixels, bold).height,
    ascent: (pixels, bold) => HoroluxSheet.cell(pixels, bold).ascent,
  };
  let measure = faceMeasure;
  const parts = {};

  // The zone at start from the browser's offsets over the year, by the
  // desktop's rule (never the browser's zone names or data beyond them).
  function startingInputs(program, today) {
    const year = today.getFullYear();
    const offsets = [];
    for (let month = 0; month < 12; ++month)
      for (const day of [1, 15]) offsets.push(-new Date(year, month, day, 12).getTimezoneOffset() * 60);
    const at = program.copyToHeap(new Uint8Array(Int32Array.from(offsets).buffer));
    try {
      return program.startingInputs(
        year,
        today.getMonth() + 1,
        today.getDate(),
        at,
        offsets.length,
        -today.getTimezoneOffset() * 60,
      );
    } finally {
      program.free(at);
    }
  }

  async function start() {
    const fonts = Promise.all([
      document.fonts.load(`16px "${HoroluxSheet.Face}"`),
      document.fonts.load(`bold 16px "${HoroluxSheet.Face}"`),
      document.fonts.load('11px "Horolux DejaVu Sans Condensed"'),
    ]);
    const program = await HoroluxBridge.startProgram(() => measure);
    const page = program.page();
    HoroluxSheet.useOperations(page.drawOps);
    const today = new Date();
    const design = program.design(today.getFullYear());
    const point = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((part) => part.type === "decimal");
    const separator = program.decimalSeparator(point ? point.value : ".");
    const form = HoroluxForm.create({ program, design, separator });
    const sheet = HoroluxSheetPrint.create({ program, page, form });
    // A place whose zone is left to choose has its note beside the zone
    // field: the zone's refusal would only say it again.
    const find = HoroluxFind.create({
      program,
      design,
      form,
      placesChosen: (zoneNote) => sheet.computeAndDraw(false, Boolean(zoneNote)),
    });
    Object.assign(parts, { program, page, design, form, sheet, find });
    form.showInputs(startingInputs(program, today));

    // As the user types, one preview a frame.
    let pending = false;
    function scheduleCompute() {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        sheet.computeAndDraw(false);
      });
    }
    form.form.addEventListener("input", (event) => {
      if (event.target.id === "ComboBox3") form.showZoneNote("");
      form.completeTyping(event);
      scheduleCompute();
    });
    // A field left shows its refusal, if it has one.
    form.form.addEventListener("focusout", (event) => {
      if (event.target.tagName === "INPUT") sheet.revealLeft();
    });
    form.form.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && event.target.tagName === "INPUT") {
        event.preventDefault();
        sheet.computeAndDraw(true);
      }
    });
    form.form.addEventListener("submit", (event) => event.preventDefault());
    form.element("Button3").addEventListener("click", () => {
      if (sheet.computeAndDraw(true)) document.getElementById("Sheet").scrollIntoView({ block: "nearest" });
    });
    form.element("Button1").addEventListener("click", sheet.print);
    form.element("Button4").addEventListener("click", find.open);
    document.addEventListener("keydown", (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "f" && !find.isOpen()) {
        event.preventDefault();
        find.open();
      }
    });
    // The layout measures text: only once the face is there.
    await fonts;
    sheet.computeAndDraw(false, true);
    form.element("Edit1").focus();
    if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
      navigator.serviceWorker.register("service_worker.js").catch(() => {});
  }

  const ready = start();
  const drawCommands = (width, height, resolution) => parts.program.draw(width, height, resolution);
  return {
    ready,
    get timings() {
      return parts.sheet?.timings;
    },
    computeAndDraw: (focusOnError, quiet) => parts.sheet.computeAndDraw(focusOnError, quiet),
    drawCommands,
    // The commands of the last sheet laid out with other text metrics (for
    // tests that compare layouts), the face's again afterwards.
    drawCommandsMeasuredBy: (other, width, height, resolution) => {
      measure = other;
      try {
        return drawCommands(width, height, resolution);
      } finally {
        measure = faceMeasure;
      }
    },
    sheetSvg: () => parts.sheet.sheetSvg(),
    // The printed page's commands, and its size in dots.
    printCommands: () => parts.sheet.printCommands(),
    printSize: () => ({ width: parts.sheet.paper.width, height: parts.sheet.paper.height }),
    // The commands the screen's sheet was last drawn from (the printed
    // sheet's, scaled).
    screenCommands: () => parts.sheet.screenCommands(),
    // The sheet's operations by name (dial/command_canvas.h's DrawOps).
    drawOps: () => parts.page.drawOps,
    placesLoaded: () => parts.find.placesLoaded(),
    paper: () => parts.sheet.paper.name,
    // The design table the page was built from.
    design: () => parts.design,
    // The program's calls by name, and how many were made and read as JSON
    // (for scripts that time or count them, tests/web/figures.mjs).
    program: () => parts.program,
    inputLines: () => parts.form.inputLines(),
  };
})();
