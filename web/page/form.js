// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window built from the program's design table: its controls at
// their places, the inputs read and shown, the refusals beside the field
// they are about, and completion in the lists.
"use strict";

const HoroluxForm = (() => {
  function placeOf(element, place) {
    element.style.left = `${place[0]}px`;
    element.style.top = `${place[1]}px`;
    element.style.width = `${place[2]}px`;
    element.style.height = `${place[3]}px`;
  }

  // The element of one control of the design.
  function controlElement(c, firstLabelled, form) {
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
    if (c.hint) element.title = c.hint;
    if (c.face === "Italic") element.classList.add("italic");
    if (c.face === "Credit") element.classList.add("credit");
    if (c.colour) element.style.color = c.colour;
    placeOf(element, c.place);
    return element;
  }

  // Builds the window: `program` the bridge's calls, `design` the program's
  // design table, `separator` the decimal separator the inputs are read
  // with.
  function create({ program, design, separator }) {
    const controls = new Map(); // name -> design
    const elements = new Map(); // name -> element
    const form = document.getElementById("Form1");
    form.style.width = `${design.size[0]}px`;
    form.style.height = `${design.size[1]}px`;
    const firstLabelled = new Map(); // label -> the first control it names
    for (const c of design.controls) {
      controls.set(c.name, c);
      if (c.labelledBy && !firstLabelled.has(c.labelledBy)) firstLabelled.set(c.labelledBy, c.name);
    }
    for (const c of design.controls) elements.set(c.name, controlElement(c, firstLabelled, form));
    // The tab order is the design's: whatever has no tab stop first, then
    // each box (with its stops in order) and window control by its first stop.
    const firstStop = (name) => {
      const stops = design.controls
        .filter((c) => (c.name === name || c.box === name) && c.tabStop !== null)
        .map((c) => c.tabStop);
      return stops.length ? Math.min(...stops) : -1;
    };
    const byStop = (a, b) => firstStop(a.name) - firstStop(b.name);
    for (const c of design.controls.filter((d) => !d.box).sort(byStop)) form.append(elements.get(c.name));
    for (const c of design.controls.filter((d) => d.box).sort(byStop)) elements.get(c.box).append(elements.get(c.name));
    const message = document.createElement("div");
    message.id = "Message";
    message.setAttribute("role", "alert");
    message.hidden = true;
    form.append(message);

    // A screen narrower than the window's design gets the whole form drawn
    // smaller, rather than cut off or scrolled sideways.
    function fitToScreen() {
      const app = document.getElementById("App");
      const style = getComputedStyle(app);
      const room = app.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const scale = room / design.size[0];
      form.style.zoom = scale < 1 ? String(scale) : "";
    }
    fitToScreen();
    window.addEventListener("resize", fitToScreen);

    const inputElements = () => design.inputs.map((name) => elements.get(name));
    // The inputs as the program reads them, one a line.
    const inputLines = () =>
      inputElements()
        .map((e) => e.value.replace(/[\r\n]/g, " "))
        .join("\n");

    function showInputs(texts) {
      for (const [name, text] of Object.entries(texts)) elements.get(name).value = text;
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
      message.hidden = true;
      message.textContent = "";
      delete message.dataset.control;
      for (const e of inputElements()) {
        e.removeAttribute("aria-invalid");
        if (e.getAttribute("aria-describedby") === "Message") e.removeAttribute("aria-describedby");
      }
    }

    // The refusal beside the field it is about; with focus, the field takes it
    // with its whole text selected, so that typing replaces it.
    function showMessage(error, focus) {
      clearMessage();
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

    // Completion in the lists: typing at the end completes to the first
    // entry that begins with the text, the rest selected.
    function completeTyping(event) {
      const c = controls.get(event.target.id);
      if (!c || c.kind !== "List" || !event.inputType || !event.inputType.startsWith("insert")) return;
      const field = event.target;
      const typedLength = field.value.length;
      const completion = program.complete(
        c.input,
        field.value,
        typedLength,
        field.selectionStart,
        field.selectionEnd,
        0,
      );
      if (completion) {
        field.value = completion.text;
        field.setSelectionRange(typedLength, completion.text.length);
      }
    }

    // Beside the zone field (Label15): why Find left it empty, until the zone
    // is chosen or typed.
    function showZoneNote(note) {
      const label = elements.get("Label15");
      const zone = elements.get("ComboBox3");
      label.textContent = note || "";
      if (note) zone.setAttribute("aria-describedby", "Label15");
      else if (zone.getAttribute("aria-describedby") === "Label15") zone.removeAttribute("aria-describedby");
    }

    return {
      form,
      separator,
      showZoneNote,
      element: (name) => elements.get(name),
      inputLines,
      showInputs,
      clearMessage,
      showMessage,
      completeTyping,
    };
  }

  return { create };
})();
