// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end: the main window built from the program's design
// table, the sheet beside it redrawn as the user types, Find, Print and the
// downloads. Every caption, list, check and message comes from the program
// (horolux_program.js, web/web_api.cpp); this only shows them.
"use strict";

// The printed page, landscape: Letter where the locale's region uses it, A4
// elsewhere, at 300 dpi and a little inside the paper, as the browser's page
// is a fraction of a millimetre short of it.
const PrintResolution = 300;
const Papers = {
  A4: { name: "A4", css: "A4 landscape", width: 3507, height: 2478 },          // 296.9 x 209.8 mm
  Letter: { name: "Letter", css: "letter landscape", width: 3299, height: 2549 }, // 279.3 x 215.8 mm
};
const LetterRegions = new Set(["US", "CA", "MX", "PR", "PH", "CL", "CO", "VE", "GT", "CR", "PA", "DO", "SV",
  "NI", "HN", "BZ"]);

function localePaper() {
  try {
    const region = new Intl.Locale(Intl.DateTimeFormat().resolvedOptions().locale).maximize().region;
    return LetterRegions.has(region) ? Papers.Letter : Papers.A4;
  } catch {
    return Papers.A4;
  }
}

// Whether the page was opened from a folder (file://): the browser then lets
// it load scripts but fetch nothing.
const openedFromFolder = location.protocol === "file:";

// One of the site's binary files: fetched, or from a folder read from the
// script the build made of it (NAME.js, web/file_script.py).
async function loadBytes(name) {
  if (!openedFromFolder) {
    const response = await fetch(name);
    if (!response.ok)
      throw new Error(`${name}: ${response.status} ${response.statusText}`);
    return new Uint8Array(await response.arrayBuffer());
  }
  await new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = `${name}.js`;
    script.onload = () => {
      script.remove();
      resolve();
    };
    script.onerror = () => {
      script.remove();
      reject(new Error(`${name}.js could not be read from the folder`));
    };
    document.head.append(script);
  });
  const text = globalThis.HoroluxFiles[name];
  delete globalThis.HoroluxFiles[name];
  // The browser's own base64 decoder, through a data address.
  return new Uint8Array(await (await fetch(`data:application/octet-stream;base64,${text}`)).arrayBuffer());
}

const Horolux = (() => {
  let program = null;
  let design = null;
  let separator = 46; // "."
  const controls = new Map(); // name -> design
  const elements = new Map(); // name -> element
  let placesLoaded = false;
  let printDirty = true;
  const paper = localePaper();
  const timings = { firstSheet: null, lastCompute: null, lastDraw: null };
  // The text metrics the layout is made with: the face's, which the replay
  // draws with.
  const faceMeasure = {
    width: (text, pixels, bold) => HoroluxSheet.textWidth(text, pixels, bold),
    height: (pixels, bold) => HoroluxSheet.cell(pixels, bold).height,
  };
  let measure = faceMeasure;

  // Texts reach the program through its heap, never its stack: a field may
  // hold megabytes (a paste), as on the desktop, and ccall would copy a text
  // argument onto the module's stack of 5 MB.
  const encoder = new TextEncoder();
  // The bytes in memory of the program's malloc, with a zero after them.
  function copyToHeap(bytes) {
    const at = program._malloc(bytes.length + 1);
    if (!at)
      throw new Error("Not enough memory");
    program.HEAPU8.set(bytes, at);
    program.HEAPU8[at + bytes.length] = 0;
    return at;
  }
  function call(name, args = [], types = null) {
    const kinds = types || args.map((a) => (typeof a === "number" ? "number" : "string"));
    const texts = [];
    try {
      const values = args.map((value, i) => {
        if (kinds[i] !== "string")
          return value;
        const at = copyToHeap(encoder.encode(value));
        texts.push(at);
        return at;
      });
      return program.ccall(name, "string", kinds.map(() => "number"), values);
    } finally {
      for (const at of texts)
        program._free(at);
    }
  }
  const callJson = (name, args, types) => {
    const text = call(name, args, types);
    return text === "" ? null : JSON.parse(text);
  };

  // --- The main window.

  function placeOf(element, place) {
    element.style.left = `${place[0]}px`;
    element.style.top = `${place[1]}px`;
    element.style.width = `${place[2]}px`;
    element.style.height = `${place[3]}px`;
  }

  function buildForm() {
    const form = document.getElementById("Form1");
    form.style.width = `${design.size[0]}px`;
    form.style.height = `${design.size[1]}px`;
    const firstLabelled = new Map(); // label -> the first control it names
    for (const c of design.controls) {
      controls.set(c.name, c);
      if (c.labelledBy && !firstLabelled.has(c.labelledBy))
        firstLabelled.set(c.labelledBy, c.name);
    }
    for (const c of design.controls) {
      let element;
      switch (c.kind) {
      case "GroupBox":
        element = document.createElement("fieldset");
        if (c.caption) {
          const legend = document.createElement("legend");
          legend.textContent = c.caption;
          element.append(legend);
        }
        break;
      case "Label":
        if (firstLabelled.has(c.name)) {
          element = document.createElement("label");
          element.htmlFor = firstLabelled.get(c.name);
        } else {
          element = document.createElement("span");
          element.className = "label";
        }
        element.textContent = c.caption;
        break;
      case "Edit":
      case "List":
        element = document.createElement("input");
        element.type = "text";
        element.spellcheck = false;
        if (c.kind === "List") {
          const list = document.createElement("datalist");
          list.id = `${c.name}-entries`;
          for (const entry of c.entries) {
            const option = document.createElement("option");
            option.value = entry;
            list.append(option);
          }
          form.append(list);
          element.setAttribute("list", list.id);
        }
        if (c.labelledBy && firstLabelled.get(c.labelledBy) !== c.name)
          element.setAttribute("aria-labelledby", c.labelledBy);
        break;
      case "Button":
        element = document.createElement("button");
        element.type = "button";
        element.textContent = c.caption;
        break;
      }
      element.id = c.name;
      if (c.hint)
        element.title = c.hint;
      if (c.face === 1)
        element.classList.add("italic");
      if (c.face === 2)
        element.classList.add("credit");
      if (c.colour)
        element.style.color = c.colour;
      placeOf(element, c.place);
      elements.set(c.name, element);
    }
    // The tab order is the design's: whatever has no tab stop first, then
    // each box (with its stops in order) and window control by its first stop.
    const firstStop = (name) => {
      const stops = design.controls.filter((c) => (c.name === name || c.box === name) && c.tabStop !== null)
        .map((c) => c.tabStop);
      return stops.length ? Math.min(...stops) : -1;
    };
    const byStop = (a, b) => firstStop(a.name) - firstStop(b.name);
    for (const c of design.controls.filter((d) => !d.box).sort(byStop))
      form.append(elements.get(c.name));
    for (const c of design.controls.filter((d) => d.box).sort(byStop))
      elements.get(c.box).append(elements.get(c.name));
    const message = document.createElement("div");
    message.id = "Message";
    message.setAttribute("role", "alert");
    message.hidden = true;
    form.append(message);
  }

  // A screen narrower than the window's design gets the whole form drawn
  // smaller, rather than cut off or scrolled sideways.
  function fitFormToScreen() {
    const app = document.getElementById("App");
    const style = getComputedStyle(app);
    const room = app.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const scale = room / design.size[0];
    document.getElementById("Form1").style.zoom = scale < 1 ? String(scale) : "";
  }

  const inputElements = () => design.inputs.map((name) => elements.get(name));
  const inputLines = () => inputElements().map((e) => e.value.replace(/[\r\n]/g, " ")).join("\n");

  function showInputs(texts) {
    for (const [name, text] of Object.entries(texts))
      elements.get(name).value = text;
  }

  // A control's place on the window: a box's moves its contents.
  function windowPlace(name) {
    const c = controls.get(name);
    const place = c.place.slice();
    if (c.box) {
      const box = controls.get(c.box).place;
      place[0] += box[0];
      place[1] += box[1];
    }
    return place;
  }

  function clearMessage() {
    const message = document.getElementById("Message");
    message.hidden = true;
    message.textContent = "";
    delete message.dataset.control;
    for (const e of inputElements()) {
      e.removeAttribute("aria-invalid");
      e.removeAttribute("aria-describedby");
    }
  }

  // The refusal beside the field it is about; with focus, the field takes it
  // with its whole text selected, so that typing replaces it.
  function showMessage(error, focus) {
    clearMessage();
    const message = document.getElementById("Message");
    message.textContent = error.message;
    message.hidden = false;
    if (error.control) {
      message.dataset.control = error.control;
      const place = windowPlace(error.control);
      message.style.left = `${place[0]}px`;
      message.style.top = `${place[1] + place[3] + 2}px`;
      const field = elements.get(error.control);
      field.setAttribute("aria-invalid", "true");
      field.setAttribute("aria-describedby", "Message");
      if (focus) {
        field.focus();
        field.select();
      }
    } else {
      message.style.left = "8px";
      message.style.top = "8px";
    }
  }

  // --- The sheet.

  function drawScreenSheet() {
    const canvas = document.getElementById("Sheet");
    const width = Math.max(Math.round(canvas.clientWidth * window.devicePixelRatio), 1);
    const height = Math.round(width * paper.height / paper.width);
    const resolution = Math.max(Math.round(width * PrintResolution / paper.width), 1);
    const started = performance.now();
    const commands = JSON.parse(call("horolux_draw", [width, height, resolution]));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const ctx = canvas.getContext("2d");
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    HoroluxSheet.drawOnCanvas(ctx, commands, resolution);
    timings.lastDraw = performance.now() - started;
  }

  let computed = false;
  // Computes and draws from the inputs; a refusal shows its message (unless
  // quiet: at start, before the user typed anything) and leaves the last
  // sheet, dimmed.
  function computeAndDraw(focusOnError, quiet = false) {
    const started = performance.now();
    const error = callJson("horolux_compute", [inputLines(), separator], ["string", "number"]);
    const canvas = document.getElementById("Sheet");
    if (error) {
      if (!quiet)
        showMessage(error, focusOnError);
      canvas.classList.toggle("stale", computed);
      return false;
    }
    clearMessage();
    computed = true;
    canvas.classList.remove("stale");
    drawScreenSheet();
    timings.lastCompute = performance.now() - started;
    if (timings.firstSheet === null)
      timings.firstSheet = performance.now();
    printDirty = true;
    setTimeout(refreshPrintSheet, 300);
    return true;
  }

  let pending = false;
  function scheduleCompute() {
    if (pending)
      return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      computeAndDraw(false);
    });
  }

  const printCommands = () => JSON.parse(call("horolux_draw", [paper.width, paper.height, PrintResolution]));
  const sheetSvg = () => HoroluxSheet.svgText(printCommands(), paper.width, paper.height, PrintResolution);

  // The page's size for printing, and the screen's sheet of the same shape.
  function usePaper() {
    const style = document.createElement("style");
    style.id = "PageSize";
    style.textContent = `@page { size: ${paper.css}; margin: 0; }`;
    document.head.append(style);
    document.getElementById("Sheet").style.aspectRatio = `${paper.width} / ${paper.height}`;
  }

  function refreshPrintSheet() {
    if (!printDirty || !computed)
      return;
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
      download(new Blob([sheetSvg()], { type: "image/svg+xml" }), "horolux-sheet.svg");
  }

  function downloadPng() {
    if (!computeAndDraw(true))
      return;
    const canvas = document.createElement("canvas");
    canvas.width = paper.width;
    canvas.height = paper.height;
    HoroluxSheet.drawOnCanvas(canvas.getContext("2d"), printCommands(), PrintResolution);
    canvas.toBlob((blob) => download(blob, "horolux-sheet.png"), "image/png");
  }

  // Print: the inputs checked before the browser's dialog, the sheet
  // computed, one landscape page at true size.
  function print() {
    const error = callJson("horolux_check", [inputLines(), separator], ["string", "number"]);
    if (error) {
      showMessage(error, true);
      return;
    }
    if (!computeAndDraw(true))
      return;
    refreshPrintSheet();
    window.print();
  }

  // --- Completion in the lists: typing at the end completes to the first
  // entry that begins with the text, the rest selected.
  function completeTyping(event) {
    const c = controls.get(event.target.id);
    if (!c || c.kind !== "List" || !event.inputType || !event.inputType.startsWith("insert"))
      return;
    const field = event.target;
    const typedLength = field.value.length;
    const completion = callJson("horolux_complete",
      [c.input, field.value, typedLength, field.selectionStart, field.selectionEnd, 0],
      ["number", "string", "number", "number", "number", "number"]);
    if (completion) {
      field.value = completion.text;
      field.setSelectionRange(typedLength, completion.text.length);
    }
  }

  // --- Find a place.

  const find = {
    dialog: null, edit: null, body: null, timer: 0, state: null,
    // Whether the program's find session is open (the places read), and
    // how many times the dialog was opened.
    sessionOpen: false, openings: 0,
    // Enter pressed before the places came: the choice is made once they
    // are read, as the desktop's queued keys would make it.
    acceptWhenOpen: false,
  };

  // The places table, read into the program once; one fetch however often
  // Find is pressed while it comes, another try after a failure.
  let placesComing = null;
  function loadPlaces() {
    if (!placesComing) {
      placesComing = (async () => {
        const bytes = await loadBytes("places.bin");
        const at = copyToHeap(bytes); // the program takes it over
        const error = call("horolux_load_places", [at, bytes.length]);
        if (error)
          throw new Error(error);
        placesLoaded = true;
      })();
      placesComing.catch(() => { placesComing = null; });
    }
    return placesComing;
  }

  function renderFind(state) {
    if (!state)
      return;
    find.state = state;
    const rows = state.rows.map((row, index) => {
      const tr = document.createElement("tr");
      tr.setAttribute("role", "row");
      tr.setAttribute("aria-selected", String(index === state.current));
      tr.dataset.row = index;
      for (const text of row) {
        const td = document.createElement("td");
        td.textContent = text;
        tr.append(td);
      }
      return tr;
    });
    find.body.replaceChildren(...rows);
    document.getElementById("FindStatus").textContent = state.status;
    document.getElementById("FindOk").disabled = !state.ok;
    if (state.current !== null && rows[state.current])
      rows[state.current].scrollIntoView({ block: "nearest" });
  }

  function findQueryChanged() {
    if (!find.sessionOpen)
      return;
    renderFind(callJson("horolux_find_query", [find.edit.value]));
    clearTimeout(find.timer);
    find.timer = setTimeout(() => renderFind(callJson("horolux_find_elapsed")), design.find.debounce);
  }

  function findSelect(row) {
    if (!find.sessionOpen)
      return;
    renderFind(callJson("horolux_find_select", [row], ["number"]));
  }

  function findAccept() {
    if (!find.sessionOpen) {
      find.acceptWhenOpen = true;
      return;
    }
    clearTimeout(find.timer);
    const state = callJson("horolux_find_accept");
    renderFind(state);
    if (state && state.chosen) {
      find.dialog.close();
      showInputs(state.chosen);
      computeAndDraw(false);
    }
  }

  // The dialog opens at once. On the first search it says that the places
  // are on their way and takes the typing, searched as soon as they are read.
  async function openFind() {
    if (find.dialog.open)
      return;
    const opening = ++find.openings;
    find.sessionOpen = false;
    find.acceptWhenOpen = false;
    find.state = null;
    find.edit.value = "";
    find.body.replaceChildren();
    document.getElementById("FindStatus").textContent = placesLoaded ? "" : design.find.fetching;
    document.getElementById("FindOk").disabled = true;
    find.dialog.showModal();
    find.edit.focus();
    try {
      await loadPlaces();
    } catch (error) {
      if (opening === find.openings && find.dialog.open)
        find.dialog.close();
      showMessage({ message: design.find.notFetched + String(error.message || error), control: null }, false);
      return;
    }
    // Closed, or opened anew, while the places came.
    if (opening !== find.openings || !find.dialog.open)
      return;
    const today = new Date();
    renderFind(callJson("horolux_find_open",
      [inputLines(), separator, today.getFullYear(), today.getMonth() + 1, today.getDate()],
      ["string", "number", "number", "number", "number"]));
    find.sessionOpen = true;
    if (find.edit.value)
      findQueryChanged();
    if (find.acceptWhenOpen)
      findAccept();
  }

  function buildFind() {
    const words = design.find;
    find.dialog = document.getElementById("FindDialog");
    find.edit = document.getElementById("FindEdit");
    find.body = document.querySelector("#FindList tbody");
    document.getElementById("FindTitle").textContent = words.title;
    const prompt = document.getElementById("FindPrompt");
    const accelerator = words.prompt.indexOf("&");
    prompt.textContent = words.prompt.replace("&", "");
    if (accelerator >= 0)
      find.edit.accessKey = words.prompt[accelerator + 1].toLowerCase();
    find.edit.placeholder = words.placeholder;
    const head = document.querySelector("#FindList thead tr");
    for (const column of words.columns) {
      const th = document.createElement("th");
      th.textContent = column;
      head.append(th);
    }
    document.getElementById("FindCredit").innerHTML = words.credit;
    const ok = document.getElementById("FindOk");
    ok.textContent = words.ok;
    ok.addEventListener("click", findAccept);
    const cancel = document.getElementById("FindCancel");
    cancel.textContent = words.cancel;
    cancel.addEventListener("click", () => find.dialog.close());
    find.edit.addEventListener("input", findQueryChanged);
    find.edit.addEventListener("keydown", (event) => {
      const current = find.state ? find.state.current : null;
      const count = find.state ? find.state.rows.length : 0;
      if (event.key === "ArrowDown" && count) {
        findSelect(current === null ? 0 : Math.min(current + 1, count - 1));
        event.preventDefault();
      } else if (event.key === "ArrowUp" && count) {
        findSelect(current === null ? 0 : Math.max(current - 1, 0));
        event.preventDefault();
      } else if (event.key === "Enter") {
        findAccept();
        event.preventDefault();
      }
    });
    // Escape leaves with nothing chosen, as on the desktop, also right after
    // Enter found nothing to choose: Chromium's own close request for the
    // modal dialog did not come then, and the dialog stayed.
    find.dialog.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        find.dialog.close();
        event.preventDefault();
      }
    });
    find.body.addEventListener("click", (event) => {
      const tr = event.target.closest("tr");
      if (tr)
        findSelect(Number(tr.dataset.row));
    });
    find.body.addEventListener("dblclick", findAccept);
    find.dialog.addEventListener("close", () => {
      find.sessionOpen = false;
      clearTimeout(find.timer);
      elements.get("Button4").focus();
    });
  }

  // --- Start.

  // The zone at start from the browser's offsets over the year, by the
  // desktop's rule (never the browser's zone names or data beyond them).
  function startingInputs(today) {
    const year = today.getFullYear();
    const offsets = [];
    for (let month = 0; month < 12; ++month)
      for (const day of [1, 15])
        offsets.push(-new Date(year, month, day, 12).getTimezoneOffset() * 60);
    const at = copyToHeap(new Uint8Array(Int32Array.from(offsets).buffer));
    const texts = callJson("horolux_starting_inputs",
      [year, today.getMonth() + 1, today.getDate(), at, offsets.length, -today.getTimezoneOffset() * 60],
      ["number", "number", "number", "number", "number", "number"]);
    program._free(at);
    return texts;
  }

  async function start() {
    const fonts = Promise.all([
      document.fonts.load(`16px "${HoroluxSheet.Face}"`),
      document.fonts.load(`bold 16px "${HoroluxSheet.Face}"`),
    ]);
    program = await createHorolux({
      // From a folder the module cannot be fetched: it is handed over.
      ...(openedFromFolder ? { wasmBinary: await loadBytes("horolux_program.wasm") } : {}),
      measureTextWidth: (text, pixels, bold) => measure.width(text, pixels, bold),
      measureTextHeight: (pixels, bold) => measure.height(pixels, bold),
    });
    const today = new Date();
    design = JSON.parse(call("horolux_design", [today.getFullYear()]));
    const point = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
      .find((part) => part.type === "decimal");
    separator = program.ccall("horolux_decimal_separator", "number", ["string"], [point ? point.value : "."]);
    usePaper();
    buildForm();
    fitFormToScreen();
    window.addEventListener("resize", fitFormToScreen);
    buildFind();
    showInputs(startingInputs(today));
    const form = document.getElementById("Form1");
    form.addEventListener("input", (event) => {
      completeTyping(event);
      scheduleCompute();
    });
    form.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && event.target.tagName === "INPUT") {
        event.preventDefault();
        computeAndDraw(true);
      }
    });
    form.addEventListener("submit", (event) => event.preventDefault());
    elements.get("Button3").addEventListener("click", () => {
      if (computeAndDraw(true))
        document.getElementById("Sheet").scrollIntoView({ block: "nearest" });
    });
    elements.get("Button1").addEventListener("click", print);
    elements.get("Button4").addEventListener("click", openFind);
    document.getElementById("DownloadSvg").addEventListener("click", downloadSvg);
    document.getElementById("DownloadPng").addEventListener("click", downloadPng);
    document.addEventListener("keydown", (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "f" && !find.dialog.open) {
        event.preventDefault();
        openFind();
      }
    });
    window.addEventListener("beforeprint", refreshPrintSheet);
    new ResizeObserver(() => {
      if (computed)
        drawScreenSheet();
    }).observe(document.getElementById("Sheet"));
    // The layout measures text: only once the face is there.
    await fonts;
    computeAndDraw(false, true);
    elements.get("Edit1").focus();
    if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
      navigator.serviceWorker.register("service_worker.js").catch(() => {});
  }

  const ready = start();
  return {
    ready,
    timings,
    computeAndDraw,
    drawCommands: (width, height, resolution) => JSON.parse(call("horolux_draw", [width, height, resolution])),
    // The commands of the last sheet laid out with other text metrics (for
    // tests that compare layouts), the face's again afterwards.
    drawCommandsMeasuredBy: (other, width, height, resolution) => {
      measure = other;
      try {
        return JSON.parse(call("horolux_draw", [width, height, resolution]));
      } finally {
        measure = faceMeasure;
      }
    },
    sheetSvg,
    // The printed page's commands.
    printCommands,
    placesLoaded: () => placesLoaded,
    paper: () => paper.name,
    // The design table the page was built from.
    design: () => design,
    // The program's own functions, for scripts that time or check them
    // (tests/web/figures.mjs).
    call: (name, args, types) => call(name, args, types),
    inputLines: () => inputLines(),
  };
})();
