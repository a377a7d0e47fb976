// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Find a place: the dialog over the program's find session, the places
// table fetched on the first search.
"use strict";

const HoroluxFind = (() => {
  // Makes the dialog: `program` the bridge's calls, `form` the main window
  // (HoroluxForm's), `placesChosen` called once a place filled in the inputs,
  // with the note beside the zone field when the zone was left to choose.
  function create({ program, design, form, placesChosen }) {
    const find = {
      dialog: document.getElementById("FindDialog"),
      edit: document.getElementById("FindEdit"),
      body: document.querySelector("#FindList tbody"),
      timer: 0,
      state: null,
      // Whether the program's find session is open (the places read), and
      // how many times the dialog was opened.
      sessionOpen: false,
      openings: 0,
      // Enter pressed before the places came: the choice is made once they
      // are read, as the desktop's queued keys would make it.
      acceptWhenOpen: false,
    };
    let placesLoaded = false;

    // The places table, read into the program once; one fetch however often
    // Find is pressed while it comes, another try after a failure.
    let placesComing = null;
    function loadPlaces() {
      if (!placesComing) {
        placesComing = (async () => {
          const bytes = await HoroluxBridge.loadBytes("places.bin");
          const at = program.copyToHeap(bytes); // the program takes it over
          const error = program.loadPlaces(at, bytes.length);
          if (error) throw new Error(error);
          placesLoaded = true;
        })();
        placesComing.catch(() => {
          placesComing = null;
        });
      }
      return placesComing;
    }

    // The rows are made anew only when the search found others: a click that
    // only moves the current row leaves them, so that its second click, a
    // double-click, reaches the same row.
    let shownRows = null;
    function render(state) {
      if (!state) return;
      find.state = state;
      const rowsText = JSON.stringify(state.rows);
      if (rowsText !== shownRows) {
        shownRows = rowsText;
        const rows = state.rows.map((row, index) => {
          const tr = document.createElement("tr");
          tr.setAttribute("role", "row");
          tr.id = `FindRow${index}`;
          tr.dataset.row = index;
          for (const text of row) {
            const td = document.createElement("td");
            td.textContent = text;
            tr.append(td);
          }
          return tr;
        });
        find.body.replaceChildren(...rows);
      }
      const rows = find.body.children;
      for (let index = 0; index < rows.length; ++index)
        rows[index].setAttribute("aria-selected", String(index === state.current));
      document.getElementById("FindStatus").textContent = state.status;
      document.getElementById("FindOk").disabled = !state.ok;
      if (state.current !== null && rows[state.current]) rows[state.current].scrollIntoView({ block: "nearest" });
    }

    function queryChanged() {
      if (!find.sessionOpen) return;
      render(program.findQuery(find.edit.value));
      clearTimeout(find.timer);
      find.timer = setTimeout(() => render(program.findElapsed()), design.find.debounce);
    }

    function select(row) {
      if (!find.sessionOpen) return;
      render(program.findSelect(row));
    }

    function accept() {
      if (!find.sessionOpen) {
        find.acceptWhenOpen = true;
        return;
      }
      clearTimeout(find.timer);
      const state = program.findAccept();
      render(state);
      if (state && state.chosen) {
        find.dialog.close();
        form.showInputs(state.chosen);
        form.showZoneNote(state.zoneNote);
        placesChosen(state.zoneNote);
      }
    }

    // The dialog opens at once. On the first search it says that the places
    // are on their way and takes the typing, searched as soon as they are read.
    async function open() {
      if (find.dialog.open) return;
      const opening = ++find.openings;
      find.sessionOpen = false;
      find.acceptWhenOpen = false;
      find.state = null;
      find.edit.value = "";
      find.body.replaceChildren();
      shownRows = null;
      document.getElementById("FindStatus").textContent = placesLoaded ? "" : design.find.fetching;
      document.getElementById("FindOk").disabled = true;
      find.dialog.showModal();
      find.edit.focus();
      // Why the places did not come, in the dialog's own line, the dialog
      // left open for Cancel: a network that is not there (fetch's
      // TypeError), or what the site answered.
      try {
        await loadPlaces();
      } catch (error) {
        if (opening === find.openings && find.dialog.open)
          document.getElementById("FindStatus").textContent =
            error instanceof TypeError
              ? design.find.needNetwork
              : design.find.notFetched + String(error.message || error);
        return;
      }
      // Closed, or opened anew, while the places came.
      if (opening !== find.openings || !find.dialog.open) return;
      const today = new Date();
      render(
        program.findOpen(form.inputLines(), form.separator, today.getFullYear(), today.getMonth() + 1, today.getDate()),
      );
      find.sessionOpen = true;
      if (find.edit.value) queryChanged();
      if (find.acceptWhenOpen) accept();
    }

    const words = design.find;
    document.getElementById("FindTitle").textContent = words.title;
    const prompt = document.getElementById("FindPrompt");
    const accelerator = words.prompt.indexOf("&");
    prompt.textContent = words.prompt.replace("&", "");
    if (accelerator >= 0) find.edit.accessKey = words.prompt[accelerator + 1].toLowerCase();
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
    ok.addEventListener("click", accept);
    const cancel = document.getElementById("FindCancel");
    cancel.textContent = words.cancel;
    cancel.addEventListener("click", () => find.dialog.close());
    find.edit.addEventListener("input", queryChanged);
    find.edit.addEventListener("keydown", (event) => {
      const current = find.state ? find.state.current : null;
      const count = find.state ? find.state.rows.length : 0;
      if (event.key === "ArrowDown" && count) {
        select(current === null ? 0 : Math.min(current + 1, count - 1));
        event.preventDefault();
      } else if (event.key === "ArrowUp" && count) {
        select(current === null ? 0 : Math.max(current - 1, 0));
        event.preventDefault();
      } else if (event.key === "Enter") {
        accept();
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
      if (tr) select(Number(tr.dataset.row));
    });
    find.body.addEventListener("dblclick", (event) => {
      if (event.target.closest("tr")) accept();
    });
    find.dialog.addEventListener("close", () => {
      find.sessionOpen = false;
      clearTimeout(find.timer);
      form.element("Button4").focus();
    });

    return { open, isOpen: () => find.dialog.open, placesLoaded: () => placesLoaded };
  }

  return { create };
})();
