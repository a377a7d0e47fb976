// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet beside the form, redrawn as the user types; the printed page
// and the downloads. The papers, their dots and the print resolution are the
// program's (dial/paper.h), as the command line prints them.
"use strict";

const HoroluxSheetPrint = (() => {
  // Where the user's paper is remembered.
  const PaperKey = "horolux.paper";

  // The browser's region ("US", "DE"), or "" when it names none.
  function localeRegion() {
    try {
      return new Intl.Locale(Intl.DateTimeFormat().resolvedOptions().locale).maximize().region || "";
    } catch {
      return "";
    }
  }

  // The paper the user chose last, else the one of the locale's region
  // (the program's rule).
  function startingPaper(program, papers) {
    let saved = null;
    try {
      saved = localStorage.getItem(PaperKey);
    } catch {
      // Storage may be refused (a page from a folder, a private window).
    }
    return papers.find((paper) => paper.name === saved) || papers[program.paperOfRegion(localeRegion())] || papers[0];
  }

  // The CRC-32 of PNG's chunks.
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // A PNG that says its resolution (a pHYs chunk right after IHDR, in dots
  // a metre), so that viewers print it at its true size.
  async function withResolution(blob, dotsPerInch) {
    const png = new Uint8Array(await blob.arrayBuffer());
    const ihdrEnd = 8 + 8 + 13 + 4;
    const chunk = new Uint8Array(4 + 4 + 9 + 4);
    const view = new DataView(chunk.buffer);
    const perMetre = Math.round(dotsPerInch / 0.0254);
    view.setUint32(0, 9);
    chunk.set([0x70, 0x48, 0x59, 0x73], 4); // "pHYs"
    view.setUint32(8, perMetre);
    view.setUint32(12, perMetre);
    chunk[16] = 1; // the unit is the metre
    view.setUint32(17, crc32(chunk.subarray(4, 17)));
    return new Blob([png.subarray(0, ihdrEnd), chunk, png.subarray(ihdrEnd)], { type: "image/png" });
  }

  // `program` the bridge's calls, `page` its horolux_page answer, `form`
  // the main window (HoroluxForm's).
  function create({ program, page, form }) {
    let paper = startingPaper(program, page.papers);
    const printResolution = page.printResolution;
    const canvas = document.getElementById("Sheet");
    const timings = { firstSheet: null, lastCompute: null, lastDraw: null };
    let computed = false;
    let printDirty = true;
    // The sheet as printed on the paper chosen, which the screen shows
    // scaled: the same stick, the same layout, whatever the window's width.
    let sheetCommands = null;
    // The last refusal, while it is held back for a field not yet left.
    let hiddenRefusal = null;

    // The page's size for printing, and the screen's sheet of the same shape.
    // The sheet's image fills the paper by its millimetres, whatever its
    // dots make of them: dots are whole, and A4's 3508 at 300 dpi are
    // 297.01 mm, a hair more than the page, which would spill onto a second.
    const style = document.createElement("style");
    style.id = "PageSize";
    document.head.append(style);
    function usePaper() {
      style.textContent =
        `@page { size: ${paper.name} landscape; margin: 0; }\n` +
        `@media print { #PrintSheet svg { width: ${paper.widthMm}mm; ` +
        `height: ${paper.heightMm}mm; } }`;
      canvas.style.aspectRatio = `${paper.width} / ${paper.height}`;
    }
    usePaper();

    // The paper choice, beside the downloads.
    const choice = document.getElementById("Paper");
    document.getElementById("PaperLabel").textContent = page.paperCaption;
    for (const each of page.papers) {
      const option = document.createElement("option");
      option.value = option.textContent = each.name;
      choice.append(option);
    }
    choice.value = paper.name;
    choice.addEventListener("change", () => {
      paper = page.papers.find((each) => each.name === choice.value) || paper;
      try {
        localStorage.setItem(PaperKey, paper.name);
      } catch {
        // Not remembered, still used.
      }
      usePaper();
      if (computed) {
        sheetCommands = program.draw(paper.width, paper.height, printResolution);
        printDirty = true;
        redraw();
      }
    });

    // The screen's sheet: its pixels.
    function screenArea() {
      const width = Math.max(Math.round(canvas.clientWidth * window.devicePixelRatio), 1);
      const height = Math.round((width * paper.height) / paper.width);
      return { width, height };
    }

    // The printed sheet, scaled to the screen's.
    function show(commands, area) {
      if (canvas.width !== area.width || canvas.height !== area.height) {
        canvas.width = area.width;
        canvas.height = area.height;
      }
      const ctx = canvas.getContext("2d");
      const scale = area.width / paper.width;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillStyle = "#fff";
      ctx.fillRect(0, 0, area.width, area.height);
      ctx.setTransform(scale, 0, 0, scale, 0, 0);
      HoroluxSheet.drawOnCanvas(ctx, commands);
    }

    // The last computed sheet again, on the screen's sheet as it is now: the
    // same commands, scaled anew.
    function redraw() {
      if (!computed) return;
      const started = performance.now();
      show(sheetCommands, screenArea());
      timings.lastDraw = performance.now() - started;
    }

    // Computes and draws from the inputs, laid out once, in one call; a
    // refusal leaves the last sheet, dimmed, and shows its message for an
    // action (focusOnError: Print, Preview, Enter, a download), else only
    // for a field the user has left or an action refused, and never when
    // quiet (at start).
    function computeAndDraw(focusOnError, quiet = false) {
      const started = performance.now();
      const answer = program.preview(form.inputLines(), form.separator, paper.width, paper.height, printResolution);
      if (answer.error) {
        const control = answer.error.control;
        // An action's refusal stays shown as the user goes on.
        if (focusOnError && control) form.markLeft(control);
        if (focusOnError || (!quiet && (!control || form.wasLeft(control)))) {
          form.showMessage(answer.error, focusOnError);
          hiddenRefusal = null;
        } else {
          form.clearMessage();
          hiddenRefusal = quiet ? null : answer.error;
        }
        canvas.classList.toggle("stale", computed);
        return false;
      }
      form.clearMessage();
      hiddenRefusal = null;
      computed = true;
      canvas.classList.remove("stale");
      sheetCommands = answer.sheet;
      show(sheetCommands, screenArea());
      timings.lastCompute = timings.lastDraw = performance.now() - started;
      if (timings.firstSheet === null) timings.firstSheet = performance.now();
      printDirty = true;
      return true;
    }

    // A field just left shows the refusal held back while it was typed in,
    // without asking the program again.
    function revealLeft() {
      if (hiddenRefusal && form.wasLeft(hiddenRefusal.control)) {
        form.showMessage(hiddenRefusal, false);
        hiddenRefusal = null;
      }
    }

    // The printed page's commands: the sheet the screen shows.
    const printCommands = () => sheetCommands;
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
      if (computeAndDraw(true))
        download(new Blob([sheetSvg()], { type: "image/svg+xml" }), `${program.sheetName()}.svg`);
    }

    function downloadPng() {
      if (!computeAndDraw(true)) return;
      const sheet = document.createElement("canvas");
      sheet.width = paper.width;
      sheet.height = paper.height;
      HoroluxSheet.drawOnCanvas(sheet.getContext("2d"), printCommands());
      const name = `${program.sheetName()}.png`;
      sheet.toBlob(async (blob) => download(await withResolution(blob, printResolution), name), "image/png");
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

    return {
      get paper() {
        return paper;
      },
      timings,
      computeAndDraw,
      revealLeft,
      printCommands,
      screenCommands: () => sheetCommands,
      sheetSvg,
      print,
      withResolution,
    };
  }

  return { create };
})();
