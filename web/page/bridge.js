// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the program (horolux_program.js, web/web_api.cpp): loads
// the module and the site's binary files, and makes one typed wrapper for
// each of the program's calls from their table (program_calls.js, made from
// web/program_calls.txt), so that no call's arguments are typed by hand.
"use strict";

const HoroluxBridge = (() => {
  // Whether the page was opened from a folder (file://): the browser then lets
  // it load scripts but fetch nothing.
  const openedFromFolder = location.protocol === "file:";

  // One of the site's binary files: fetched, or from a folder read from the
  // script the build made of it (NAME.js, web/file_script.py).
  async function loadBytes(name) {
    if (!openedFromFolder) {
      const response = await fetch(name);
      if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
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

  // horolux_find_open -> findOpen
  const wrapperName = (call) => call.replace(/^horolux_/, "").replace(/_([a-z])/g, (_, letter) => letter.toUpperCase());

  // Starts the program with the page's text measure ({ width(text, pixels,
  // bold), height(pixels, bold), ascent(pixels, bold) }, read at each call),
  // and gives its calls by name; `counts` says how often each was made and
  // how many answers were read as JSON.
  async function startProgram(measure) {
    const program = await createHorolux({
      // From a folder the module cannot be fetched: it is handed over.
      ...(openedFromFolder ? { wasmBinary: await loadBytes("horolux_program.wasm") } : {}),
      measureTextWidth: (text, pixels, bold) => measure().width(text, pixels, bold),
      measureTextHeight: (pixels, bold) => measure().height(pixels, bold),
      measureTextAscent: (pixels, bold) => measure().ascent(pixels, bold),
    });

    // Texts reach the program through its heap, never its stack: a field may
    // hold megabytes (a paste), as on the desktop, and ccall would copy a
    // text argument onto the module's stack of 5 MB. What is copied there is
    // freed after the call, whatever happens.
    const encoder = new TextEncoder();
    // The bytes in memory of the program's malloc, with a zero after them:
    // the caller frees them, or hands them to a call that takes them over.
    function copyToHeap(bytes) {
      const at = program._malloc(bytes.length + 1);
      if (!at) throw new Error("Not enough memory");
      program.HEAPU8.set(bytes, at);
      program.HEAPU8[at + bytes.length] = 0;
      return at;
    }

    const counts = { calls: 0, parses: 0 };
    const calls = { copyToHeap, counts, free: (at) => program._free(at) };
    for (const [name, { answer, arguments: kinds }] of Object.entries(HoroluxProgramCalls)) {
      const resultType = answer === "int" ? "number" : answer === "void" ? null : "string";
      calls[wrapperName(name)] = (...args) => {
        if (args.length !== kinds.length) throw new Error(`${name} takes ${kinds.length} arguments`);
        const texts = [];
        let result;
        try {
          const values = args.map((value, i) => {
            if (kinds[i] !== "text") return value;
            const at = copyToHeap(encoder.encode(value));
            texts.push(at);
            return at;
          });
          ++counts.calls;
          result = program.ccall(
            name,
            resultType,
            kinds.map(() => "number"),
            values,
          );
        } finally {
          for (const at of texts) program._free(at);
        }
        if (answer !== "json") return result;
        if (result === "") return null;
        ++counts.parses;
        return JSON.parse(result);
      };
    }
    return calls;
  }

  return { openedFromFolder, loadBytes, startProgram };
})();
