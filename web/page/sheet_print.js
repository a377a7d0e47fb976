// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet beside the form, redrawn as the user types; the printed page
// and the downloads. The papers, their dots and the print resolution are the
// program's (dial/paper.h), as the command line prints them.
"use strict";

const HoroluxSheetPrint = (() => {
  const LetterRegions = new Set([
    "US",
    "CA",
    "MX",
    "PR",
    "PH",
    "CL",
    "CO",
    "VE",
    "GT",
    "CR",
    "PA",
    "DO",
    "SV",
    "NI",
    "HN",
    "BZ",
  ]);

  // The printed page, landscape: Letter where the locale's region uses it,
  // A4 elsewhere.
  function localePaper(papers) {
    const named = (name) => papers.find((paper) => paper.name === name);
    try {
      const region = new Intl.Locale(Intl.DateTimeFormat().resolvedOptions().locale).maximize().region;
      return LetterRegions.has(region) ? named("Letter") : named("A4");
    } catch {
      return named("A4");
    }
  }

  // `program` the bridge's calls, `page` its horolux_page answer, `form`
  // the main window (HoroluxForm's).
  function create({ program, page, form }) {
    const paper = localePaper(page.papers);
    const printResolution = page.printResolution;
    const canvas = document.getElementById("Sheet");
    const timings = { firstSheet: null, lastCompute: null, lastDraw: null };
    let computed = false;
    let printDirty = true;

    // The page's size for printing, and the screen's sheet of the same shape.
    // The sheet's image fills the paper by its millimetres, whatever its
    // dots make of them: dots are whole, and A4's 3508 at 300 dpi are
    // 297.01 mm, a hair more than the page, which would spill onto a second.
    const style = document.createElement("style");
    style.id = "PageSize";
    style.textContent =
      `@page { size: ${paper.name} landscape; margin: 0; }\n` +
      `@media print { #PrintSheet svg { width: ${paper.widthMm}mm; ` +
      `height: ${paper.heightMm}mm; } }`;
    document.head.append(style);
    canvas.style.aspectRatio = `${paper.width} / ${paper.height}`;

    // The screen's sheet: its pixels, and the resolution that makes the
    // paper's width of them.
    function screenArea() {
      const width = Math.max(Math.round(canvas.clientWidth * window.devicePixelRatio), 1);
      const height = Math.round((width * paper.height) / paper.width);
      const resolution = Math.max(Math.round((width * printResolution) / paper.width), 1);
      return { width, height, resolution };
    }

    function show(commands, area) {
      if (canvas.width !== area.width || canvas.height !== area.height) {
        canvas.width = area.width;
        canvas.height = area.height;
      }
      const ctx = canvas.getContext("2d");
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      HoroluxSheet.drawOnCanvas(ctx, commands);
    }

    // The last computed sheet again, on the screen's sheet as it is now.
    function redraw() {
      if (!computed) return;
      const started = performance.now();
      const area = screenArea();
      show(program.draw(area.width, area.height, area.resolution), area);
      timings.lastDraw = performance.now() - started;
    }

    // Computes and draws from the inputs, laid out once, in one call; a
    // refusal shows its message (unless quiet: at start, before the user
    // typed anything) and leaves the last sheet, dimmed.
    function computeAndDraw(focusOnError, quiet = false) {
      const started = performance.now();
      const area = screenArea();
      const answer = program.preview(form.inputLines(), form.separator, area.width, area.height, area.resolution);
      if (answer.error) {
        if (!quiet) form.showMessage(answer.error, focusOnError);
        canvas.classList.toggle("stale", computed);
        return false;
      }
      form.clearMessage();
      computed = true;
      canvas.classList.remove("stale");
      show(answer.sheet, area);
      timings.lastCompute = timings.lastDraw = performance.now() - started;
      if (timings.firstSheet === null) timings.firstSheet = performance.now();
      printDirty = true;
      return true;
    }

    const printCommands = () => program.draw(paper.width, paper.height, printResolution);
    const sheetSvg = () => HoroluxSheet.svgText(printCommands(), paper.width, paper.height, printResolution);

    // The printed page's sheet, made when it is about to be printed.
    function refreshPrintSheet() {
      if (!printDirty || !computed) return;
      printDirty = false;
      document.getElementById("PrintSheet").innerHTML = sheetSvg();
    }

    function download(blob, name) {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    }

    function downloadSvg() {
      if (computeAndDraw(true)) download(new Blob([sheetSvg()], { type: "image/svg+xml" }), "horolux-sheet.svg");
    }

    function downloadPng() {
      if (!computeAndDraw(true)) return;
      const sheet = document.createElement("canvas");
      sheet.width = paper.width;
      sheet.height = paper.height;
      HoroluxSheet.drawOnCanvas(sheet.getContext("2d"), printCommands());
      sheet.toBlob((blob) => download(blob, "horolux-sheet.png"), "image/png");
    }

    // Print: the inputs read once, checked and computed before the browser's
    // dialog (a refusal shows its message and opens no dialog), one
    // landscape page at true size.
    function print() {
      if (!computeAndDraw(true)) return;
      refreshPrintSheet();
      window.print();
    }

    window.addEventListener("beforeprint", refreshPrintSheet);
    new ResizeObserver(redraw).observe(canvas);
    document.getElementById("DownloadSvg").addEventListener("click", downloadSvg);
    document.getElementById("DownloadPng").addEventListener("click", downloadPng);

    return { paper, timings, computeAndDraw, printCommands, sheetSvg, print };
  }

  return { create };
})();
