// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window built from the program's design table: its controls at
// their places, the inputs read and shown, the refusals beside the field
// they are about, and completion in the lists.
"use strict";

const HoroluxForm = (() => {
  // The room right of the designed window where a refusal stands beside its
  // field (horolux.css's margin of #Form1).
  const MessageColumn = 216;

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
    // A label that takes its text's width, as on the desktops, keeping its
    // place.
    if (c.fitsText) element.style.width = "max-content";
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

    // The rows of the design, for a screen where the controls flow rather
    // than stand at their pixels: the controls of a box (or of the window)
    // whose places overlap in height make a row, in the order of their left
    // edges. Each control takes its row's order (--order), and a break
    // before each row starts a line; the document's order, and with it the
    // tab order, stays the design's.
    function layOutRows(parent, members) {
      const byTop = members.slice().sort((a, b) => a.place[1] - b.place[1] || a.place[0] - b.place[0]);
      const rows = [];
      for (const c of byTop) {
        const row = rows.at(-1);
        if (row && c.place[1] < row.bottom) {
          row.members.push(c);
          row.bottom = Math.max(row.bottom, c.place[1] + c.place[3]);
        } else rows.push({ members: [c], bottom: c.place[1] + c.place[3] });
      }
      rows.forEach((row, index) => {
        const rowOrder = (index + 1) * 100;
        const line = document.createElement("span");
        line.className = "break";
        line.setAttribute("aria-hidden", "true");
        line.style.setProperty("--order", rowOrder);
        parent.append(line);
        row.members
          .sort((a, b) => a.place[0] - b.place[0])
          .forEach((c, rank) => {
            const element = elements.get(c.name);
            element.style.setProperty("--order", rowOrder + 2 * (rank + 1));
            element.dataset.rowEnd = rowOrder + 99;
            if (row.members.length === 1) element.classList.add("alone");
          });
      });
    }
    layOutRows(
      form,
      design.controls.filter((c) => !c.box),
    );
    for (const box of design.controls.filter((c) => c.kind === "GroupBox"))
      layOutRows(
        elements.get(box.name),
        design.controls.filter((c) => c.box === box.name),
      );
    // The numbers take the keypad with a decimal point.
    for (const c of design.controls) if (c.kind === "Edit") elements.get(c.name).inputMode = "decimal";

    // On a touch screen or a narrow one the controls flow, at a size a
    // finger can take and a text the phone does not zoom into; elsewhere
    // they stand at their designed pixels, and a screen narrower than the
    // design gets the whole form drawn smaller.
    const flowQuery = window.matchMedia("(pointer: coarse), (max-width: 600px)");
    function fitToScreen() {
      form.classList.toggle("flow", flowQuery.matches);
      if (flowQuery.matches) {
        form.style.zoom = "";
      } else {
        const app = document.getElementById("App");
        const style = getComputedStyle(app);
        const room = app.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        const scale = room / (design.size[0] + MessageColumn);
        form.style.zoom = scale < 1 ? String(scale) : "";
      }
      placeMessage();
    }
    window.addEventListener("resize", fitToScreen);
    flowQuery.addEventListener("change", fitToScreen);
    fitToScreen();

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

    // The message's place: beside its field, in the column right of the
    // designed window, where it covers no control; where the controls flow,
    // on a line of its own under the field's row.
    function placeMessage() {
      const name = message.dataset.control;
      const flow = form.classList.contains("flow");
      const home = name && flow ? elements.get(name).parentElement : form;
      if (message.parentElement !== home) home.append(message);
      message.style.setProperty("--order", name && flow ? elements.get(name).dataset.rowEnd : 0);
      if (flow) return;
      message.style.left = `${design.size[0] + 8}px`;
      message.style.width = `${MessageColumn - 16}px`;
      message.style.top = `${name ? windowPlace(name)[1] : 8}px`;
    }

    // The refusal beside the field it is about; with focus, the field takes it
    // with its whole text selected, so that typing replaces it.
    function showMessage(error, focus) {
      clearMessage();
      message.textContent = error.message;
      message.hidden = false;
      if (error.control) {
        message.dataset.control = error.control;
        const field = elements.get(error.control);
        field.setAttribute("aria-invalid", "true");
        field.setAttribute("aria-describedby", "Message");
        placeMessage();
        if (focus) {
          field.focus();
          field.select();
        }
      } else {
        placeMessage();
      }
    }

    // The fields the user has left: a refusal is shown, as the user types,
    // only for one of them (or on Print and the other actions), never for a
    // field not yet touched.
    const left = new Set();
    form.addEventListener("focusout", (event) => {
      if (design.inputs.includes(event.target.id)) left.add(event.target.id);
    });
    const wasLeft = (name) => left.has(name);
    const markLeft = (name) => left.add(name);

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
      wasLeft,
      markLeft,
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
