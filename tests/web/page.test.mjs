// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end as a user works it, in Debian's Chromium: typed
// inputs, the sheet, the refusals at their fields, Find, printing to PDF and
// working offline. The expected texts are the desktop windows' (their tests
// in tests/qt hold the same rows).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync, inflateSync } from "node:zlib";
import puppeteer from "puppeteer-core";
import { serveSite } from "./site_server.mjs";

const siteRoot = process.env.HOROLUX_SITE;
const chromium = process.env.HOROLUX_CHROMIUM || "/usr/bin/chromium";
// The native build's sheet, as tests/web/sheet_commands.cpp prints it.
const sheetCommands = process.env.HOROLUX_SHEET_COMMANDS;
let site;
let browser;

before(async () => {
  assert.ok(siteRoot, "HOROLUX_SITE names the built site (scripts/test-web sets it)");
  site = await serveSite(siteRoot);
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
  });
});

after(async () => {
  await browser?.close();
  await site?.close();
});

// A page of its own (a fresh profile: no service worker, nothing cached),
// loaded and started; errors on the page fail the test.
async function openPage(t, { timezone, locale, url } = {}) {
  const context = await browser.createBrowserContext();
  t.after(() => context.close());
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  t.after(() => assert.deepEqual(errors, [], "errors on the page"));
  if (timezone) await page.emulateTimezone(timezone);
  if (locale) await (await page.createCDPSession()).send("Emulation.setLocaleOverride", { locale });
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url || site.url, { waitUntil: "load" });
  await page.evaluate(() => Horolux.ready);
  return { page, context };
}

// Replaces a field's text by typing, key by key, as a user does (a list
// completes while typed into).
async function type(page, id, text) {
  await page.focus(`#${id}`);
  await page.$eval(`#${id}`, (field) => field.select());
  await page.keyboard.press("Backspace");
  if (text) await page.keyboard.type(text);
  await computed(page);
}

// The page computes on the animation frame after the typing; a frame asked
// for now runs after that one, so the sheet and the message are the last
// keystroke's, however slow the machine.
const computed = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

const Paris = {
  Edit1: "48.867",
  ComboBox6: "North",
  Edit2: "2.333",
  ComboBox7: "East",
  Edit3: "0",
  ComboBox1: "21",
  ComboBox5: "Jun",
  ComboBox2: "2006",
  ComboBox3: "GMT+1",
  ComboBox4: "No",
  ComboBox8: "This day",
};

// Find "Paris" and Enter, as a user does: the fields take Paris's
// coordinates.
async function findParis(page) {
  await page.click("#Button4");
  await page.waitForSelector("#FindDialog[open]");
  await page.keyboard.type("Paris");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#FindDialog:not([open])");
  assert.deepEqual(await valuesOf(page, ["Edit1", "Edit2"]), ["48.8534", "2.3488"]);
}

async function typeAll(page, texts) {
  for (const [id, text] of Object.entries(texts)) await type(page, id, text);
}

const valuesOf = (page, ids) => page.evaluate((names) => names.map((id) => document.getElementById(id).value), ids);
// A text command's text is its last element.
const sheetTexts = (page) =>
  page.evaluate(() =>
    Horolux.drawCommands(1123, 794, 96)
      .filter((c) => c[0] === Horolux.drawOps().WriteText)
      .map((c) => c.at(-1)),
  );
const messageOf = (page) =>
  page.evaluate(() => {
    const message = document.getElementById("Message");
    return message.hidden ? null : { text: message.textContent, control: message.dataset.control || null };
  });
// Dark pixels on the screen's sheet: something is drawn.
const inkOnSheet = (page) =>
  page.evaluate(() => {
    const canvas = document.getElementById("Sheet");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let dark = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] < 128 && data[i + 1] < 128 && data[i + 2] < 128) ++dark;
    return dark;
  });

test("the page shows the main window as designed, each control by its name", async (t) => {
  const { page } = await openPage(t);
  const found = await page.evaluate(() => ({
    labelOfLatitude: document.querySelector("label[for=Edit1]")?.textContent,
    labelOfYear: document.querySelector("label[for=ComboBox2]")?.textContent,
    hemisphereNamedBy: document.getElementById("ComboBox6").getAttribute("aria-labelledby"),
    months: [...document.getElementById("ComboBox5").list.options].map((o) => o.value),
    find: document.getElementById("Button4").textContent,
    print: document.getElementById("Button1").textContent,
    findHint: document.getElementById("Button4").title,
  }));
  assert.equal(found.labelOfLatitude, "Latitude:");
  assert.equal(found.labelOfYear, "Year:");
  assert.equal(found.hemisphereNamedBy, "Label1");
  assert.deepEqual(found.months, ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]);
  assert.equal(found.find, "Find...");
  assert.equal(found.print, "Print");
  assert.match(found.findHint, /^Find a place by name/);

  // Every control of the design table, by its name, with its caption and
  // hint; the keyboard goes through them in the designed tab order (Exit
  // has no place in a page).
  const design = await page.evaluate(() => Horolux.design().controls);
  for (const control of design) {
    const shown = await page.evaluate((name) => {
      const element = document.getElementById(name);
      return (
        element && {
          caption:
            element.tagName === "FIELDSET"
              ? (element.querySelector("legend")?.textContent ?? "")
              : element.tagName === "INPUT"
                ? ""
                : element.textContent,
          hint: element.title,
        }
      );
    }, control.name);
    assert.ok(shown, `${control.name} is on the page`);
    assert.deepEqual(shown, { caption: control.caption, hint: control.hint }, control.name);
  }
  const expected = design
    .filter((c) => c.tabStop !== null && c.name !== "Button2")
    .sort((a, b) => a.tabStop - b.tabStop)
    .map((c) => c.name);
  assert.equal(expected[0], "Edit1");
  const order = [];
  await page.focus("#Edit1");
  for (let i = 0; i < expected.length; ++i) {
    order.push(await page.evaluate(() => document.activeElement.id));
    await page.keyboard.press("Tab");
  }
  assert.deepEqual(order, expected);
});

const placesFetches = () => site.requests.filter((path) => path === "/places.bin").length;

// A system with none of DejaVu's faces (Windows, macOS, phones): Chromium on
// a font configuration of the Liberation fonts alone. The page lays its form
// out in the faces it ships: no caption wider than its room, nothing out of
// its box.
test("on a system with only the Liberation fonts no caption is wider than its room and nothing spills out of its box", async (t) => {
  const folder = mkdtempSync(join(tmpdir(), "horolux-fonts-"));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const config = join(folder, "fonts.conf");
  writeFileSync(
    config,
    '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n' +
      "  <dir>/usr/share/fonts/truetype/liberation</dir>\n" +
      `  <cachedir>${folder}/cache</cachedir>\n</fontconfig>\n`,
  );
  const liberation = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
    env: { ...process.env, FONTCONFIG_FILE: config },
  });
  t.after(() => liberation.close());
  const page = await liberation.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(site.url, { waitUntil: "load" });
  await page.evaluate(() => Horolux.ready);
  await typeAll(page, Paris);
  const faults = await page.evaluate(() => {
    const found = [];
    const textBox = (e) => {
      const range = document.createRange();
      range.selectNodeContents(e);
      return range.getBoundingClientRect();
    };
    // Each caption within its room: up to the next control right of it on
    // its row, or its box's edge (a label that takes its text's width too).
    for (const e of document.querySelectorAll("#Form1 label, #Form1 span.label, #Form1 button, #Form1 legend")) {
      if (!e.getClientRects().length || !e.textContent) continue;
      const text = textBox(e);
      const own = e.getBoundingClientRect();
      let room = e.parentElement.getBoundingClientRect().right;
      for (const other of e.parentElement.querySelectorAll(":scope > [id]:not(datalist)")) {
        const r = other.getBoundingClientRect();
        if (
          other !== e &&
          other.getClientRects().length &&
          r.left >= own.left + 1 &&
          r.top < own.bottom &&
          r.bottom > own.top
        )
          room = Math.min(room, r.left);
      }
      if (text.right > room + 0.5 || (e.tagName === "BUTTON" && text.right > own.right + 0.5))
        found.push(`${e.id || e.textContent} "${e.textContent}" ends at ${text.right}, its room at ${room}`);
    }
    // Each control within its box, each box within the form.
    const inside = (inner, outer) =>
      inner.left >= outer.left - 0.5 &&
      inner.right <= outer.right + 0.5 &&
      inner.top >= outer.top - 0.5 &&
      inner.bottom <= outer.bottom + 0.5;
    for (const box of [...document.querySelectorAll("#Form1 fieldset"), document.getElementById("Form1")])
      for (const e of box.querySelectorAll(":scope > [id]:not(datalist):not(#Message)")) {
        if (!e.getClientRects().length) continue;
        const text = e.tagName === "INPUT" || !e.textContent ? e.getBoundingClientRect() : textBox(e);
        const outer = box.getBoundingClientRect();
        if (!inside(e.getBoundingClientRect(), outer) || !inside(text, outer)) found.push(`${e.id} out of ${box.id}`);
      }
    return found;
  });
  assert.deepEqual(faults, []);
  // The form's face is the page's, not the system's.
  assert.ok(await page.evaluate(() => document.fonts.check('11px "Horolux DejaVu Sans Condensed"')));
});

test("Paris typed in gives its sheet, redrawn as the user types on", async (t) => {
  const fetchesBefore = placesFetches();
  const { page } = await openPage(t);
  await typeAll(page, Paris);
  assert.deepEqual(await valuesOf(page, Object.keys(Paris)), Object.values(Paris));
  assert.equal(await messageOf(page), null);
  assert.ok(
    (await sheetTexts(page)).includes("Sundial valid at 48.867 degrees North, 2.333 degrees East on 21 Jun 2006"),
  );
  assert.ok((await inkOnSheet(page)) > 1000, "the sheet is drawn");
  const before = await page.evaluate(() => JSON.stringify(Horolux.drawCommands(1123, 794, 96)));
  await type(page, "Edit1", "30");
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  assert.ok((await sheetTexts(page)).includes("Sundial valid at 30 degrees North, 2.333 degrees East on 21 Jun 2006"));
  assert.notEqual(await page.evaluate(() => JSON.stringify(Horolux.drawCommands(1123, 794, 96))), before);
  assert.equal(placesFetches(), fetchesBefore, "the places table is fetched only for a search");
});

test("the Sheet list redraws the sheet as the year's and back as the user switches", async (t) => {
  const { page } = await openPage(t);
  await typeAll(page, Paris);
  assert.deepEqual(await valuesOf(page, ["ComboBox8"]), ["This day"]);
  const yearSheetShown = async () =>
    (await sheetTexts(page)).some((text) => text.endsWith("2.333 degrees East for the whole year 2006"));
  const screenSheet = () => page.evaluate(() => document.getElementById("Sheet").toDataURL());
  assert.equal(await yearSheetShown(), false);
  const day = await screenSheet();
  // "W" completes to the list's "Whole year", as on the desktops.
  await type(page, "ComboBox8", "W");
  assert.deepEqual(await valuesOf(page, ["ComboBox8"]), ["Whole year"]);
  assert.equal(await messageOf(page), null);
  assert.equal(await yearSheetShown(), true);
  assert.notEqual(await screenSheet(), day);
  await type(page, "ComboBox8", "This day");
  assert.equal(await yearSheetShown(), false);
  assert.equal(await screenSheet(), day);
});

// The desktop's rows (tests/qt/windows/input_focus_test.cpp): the message,
// beside the field it is about, the field focused with its text selected.
const Mistyped = [
  ["Edit1", "-33.87", "Type the latitude without a minus sign and choose South from the list."],
  ["ComboBox6", "Nord", "Choose North or South from the list."],
  ["Edit2", "", "'' is not a valid floating point value."],
  ["Edit2", "181", "The longitude must be between 0 and 180 degrees."],
  ["ComboBox7", "Ost", "Choose East or West from the list."],
  ["Edit3", "high", "'high' is not a valid floating point value."],
  ["Edit3", "1e30", "The elevation must be between -500 and 9000 meters."],
  ["ComboBox1", "32", "The day must be a whole number from 1 to 31."],
  ["ComboBox1", "31", "Jun 2006 has 30 days."],
  ["ComboBox5", "Juni", "Choose a month from the list."],
  ["ComboBox2", "2006.5", "The year must be a whole number from 1 to 9999."],
  ["ComboBox2", "2006,0", "'2006,0' is not a valid floating point value. Use '.' as the decimal separator."],
  ["ComboBox3", "UTC", "Choose a time zone from the list."],
  ["ComboBox2", "1e7", "The year must be a whole number from 1 to 9999."],
  ["ComboBox4", "maybe", "Choose Yes or No from the list."],
  ["ComboBox8", "Year", "Choose This day or Whole year from the list."],
];

test("every mistyped input gives the desktop's message at its field", async (t) => {
  const { page } = await openPage(t);
  for (const [id, typed, message] of Mistyped) {
    await typeAll(page, Paris);
    // Pasted rather than typed, so that a list does not complete it.
    await page.$eval(
      `#${id}`,
      (field, text) => {
        field.value = text;
        field.dispatchEvent(new Event("input", { bubbles: true }));
      },
      typed,
    );
    await page.click("#Button3");
    assert.deepEqual(await messageOf(page), { text: message, control: id }, `${id} "${typed}"`);
    const focus = await page.evaluate(() => {
      const field = document.activeElement;
      return { id: field.id, start: field.selectionStart, end: field.selectionEnd, length: field.value.length };
    });
    assert.deepEqual(focus, { id, start: 0, end: typed.length, length: typed.length }, `${id} "${typed}" focused`);
  }
});

test("megabytes pasted into a field get a message, stay as pasted, and the page goes on", async (t) => {
  const { page } = await openPage(t);
  await typeAll(page, Paris);
  // Eight megabytes: more than the program's stack, which a text handed
  // over on it overran.
  const pasted = await page.evaluate(() => {
    const field = document.getElementById("Edit1");
    field.value = "4".repeat(8 << 20);
    field.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
    return field.value.length;
  });
  await computed(page);
  assert.ok(await messageOf(page), "a message");
  assert.equal(await page.$eval("#Edit1", (field) => field.value.length), pasted, "the text as pasted");
  await type(page, "Edit1", Paris.Edit1);
  assert.equal(await messageOf(page), null);
  assert.ok((await inkOnSheet(page)) > 1000, "the sheet is drawn again");
});

test("Find: Paris and Enter fill in the place, its zone and the season's daylight", async (t) => {
  const { page } = await openPage(t);
  const fetchesBefore = placesFetches();
  for (const [month, daylight] of [
    ["Jun", "Yes"],
    ["Dec", "No"],
  ]) {
    await typeAll(page, {
      Edit3: "35",
      ComboBox4: daylight === "Yes" ? "No" : "Yes",
      ComboBox1: "21",
      ComboBox5: month,
      ComboBox2: "2026",
    });
    await page.click("#Button4");
    await page.waitForSelector("#FindDialog[open]");
    await page.keyboard.type("Paris");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#FindDialog:not([open])");
    assert.deepEqual(await valuesOf(page, Object.keys(Paris)), [
      "48.8534",
      "North",
      "2.3488",
      "East",
      "35",
      "21",
      month,
      "2026",
      "GMT+1",
      daylight,
      "This day",
    ]);
    // The sheet names the place, as on the desktop.
    assert.ok(
      (await sheetTexts(page)).includes(
        "Sundial valid at 48.8534 degrees North, 2.3488 degrees " +
          `East (Paris, Île-de-France Region, France) on 21 ${month} 2026`,
      ),
    );
  }
  assert.equal(placesFetches() - fetchesBefore, 1, "the places table is fetched once, on the first search");
  assert.equal(await messageOf(page), null);
});

// Find, the query typed, Enter: the dialog closes with the first place.
async function findAndEnter(page, query) {
  await page.click("#Button4");
  await page.waitForSelector("#FindDialog[open]");
  await page.keyboard.type(query);
  await page.keyboard.press("Enter");
  await page.waitForSelector("#FindDialog:not([open])");
  await computed(page);
}

test("Find: a double-click on a row chooses that place", async (t) => {
  const { page } = await openPage(t);
  await typeAll(page, Paris);
  await page.click("#Button4");
  await page.waitForSelector("#FindDialog[open]");
  await page.keyboard.type("Lyon");
  await page.waitForFunction(() => document.querySelectorAll("#FindList tbody tr").length > 1);
  const second = await page.$eval("#FindList tbody tr:nth-child(2)", (tr) => tr.children[3].textContent);
  await page.click("#FindList tbody tr:nth-child(2)", { clickCount: 2 });
  await page.waitForSelector("#FindDialog:not([open])", { timeout: 2000 });
  const [latitude] = await valuesOf(page, ["Edit1"]);
  assert.ok(second.startsWith(`${latitude} `), `${second}: the latitude filled in is ${latitude}`);
});

// The controls whose boxes a box on the form overlaps, by their names.
const overlapping = (page, id) =>
  page.evaluate((name) => {
    const box = document.getElementById(name).getBoundingClientRect();
    return [...document.querySelectorAll("#Form1 [id]")]
      .filter((e) => e.id !== name && e.tagName !== "FIELDSET" && e.tagName !== "DATALIST" && !e.hidden)
      .filter((e) => {
        const other = e.getBoundingClientRect();
        return (
          other.width > 0 &&
          box.left < other.right &&
          other.left < box.right &&
          box.top < other.bottom &&
          other.top < box.bottom
        );
      })
      .map((e) => e.id);
  }, id);

// Caracas kept -4:30 from 2007 to 2016, which the zone list lacks.
test("Find: a place whose zone the list lacks empties the zone, says why beside it, and draws no sheet with the old clock", async (t) => {
  const { page } = await openPage(t);
  await typeAll(page, { ...Paris, ComboBox1: "18", ComboBox5: "Jun", ComboBox2: "2010" });
  await findAndEnter(page, "Adelaide");
  assert.equal((await valuesOf(page, ["ComboBox3"]))[0], "GMT+9.5");
  await findAndEnter(page, "Caracas");
  assert.deepEqual(await valuesOf(page, ["Edit1", "ComboBox7", "ComboBox3", "ComboBox4"]), ["10.4880", "West", "", ""]);
  const note = await page.evaluate(() => {
    const label = document.getElementById("Label15");
    const zone = document.getElementById("ComboBox3").getBoundingClientRect();
    const box = label.getBoundingClientRect();
    return {
      text: label.textContent,
      beside: box.left >= zone.right && box.top < zone.bottom && box.bottom > zone.top,
      fits: label.scrollHeight <= label.clientHeight + 1 && label.scrollWidth <= label.clientWidth + 1,
      describes: document.getElementById("ComboBox3").getAttribute("aria-describedby"),
    };
  });
  assert.deepEqual(note, {
    text: "The list has no GMT-4.5: choose a time zone and daylight saving.",
    beside: true,
    fits: true,
    describes: "Label15",
  });
  assert.deepEqual(await overlapping(page, "Label15"), [], "the note covers nothing");
  assert.equal(await messageOf(page), null, "the note alone, no message over it");
  // The sheet shown is still Adelaide's, dimmed: never Caracas's name with
  // Adelaide's clock.
  assert.ok(!(await sheetTexts(page)).some((text) => text.includes("Caracas")));
  assert.ok(await page.$("#Sheet.stale"));
  // The zone chosen: the note goes, and the sheet is Caracas's.
  await type(page, "ComboBox3", "GMT-4");
  await type(page, "ComboBox4", "No");
  assert.equal(await page.$eval("#Label15", (e) => e.textContent), "");
  assert.ok((await sheetTexts(page)).some((text) => text.includes("(Caracas, ") && text.endsWith("18 Jun 2010")));
});

// Pastes a text into a field, as the user's paste does (a list does not
// complete it), and waits for the page's answer.
async function paste(page, id, text) {
  await page.$eval(
    `#${id}`,
    (field, value) => {
      field.value = value;
      field.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
    },
    text,
  );
  await computed(page);
}

// Where the message stands: beside its field (right of it, or on a line
// under its row where the controls flow), whole, covering no control.
const messagePlace = (page) =>
  page.evaluate(() => {
    const message = document.getElementById("Message");
    const field = document.getElementById(message.dataset.control).getBoundingClientRect();
    const box = message.getBoundingClientRect();
    return {
      beside:
        (box.left >= field.right && box.top < field.bottom && box.bottom > field.top) ||
        (box.top >= field.bottom && box.top - field.bottom < 60),
      whole: message.scrollWidth <= message.clientWidth + 1 && message.scrollHeight <= message.clientHeight + 1,
      onScreen: box.left >= 0 && box.right <= window.innerWidth,
    };
  });

test("a message shows for a field once it is left or on Print, never for one not yet touched, beside it and over nothing", async (t) => {
  for (const viewport of [
    { width: 1280, height: 800 },
    { width: 360, height: 740, isMobile: true, hasTouch: true },
  ]) {
    const { page } = await openPage(t);
    await page.setViewport(viewport);
    const at = `at ${viewport.width} px`;
    // Latitude and longitude start empty: typing the latitude says nothing of
    // the longitude, not yet touched.
    await page.focus("#Edit1");
    await page.keyboard.type("48.8");
    await computed(page);
    assert.equal(await messageOf(page), null, `${at}: nothing for the untouched longitude`);
    await page.focus("#Edit2");
    await page.keyboard.type("x");
    await computed(page);
    assert.equal(await messageOf(page), null, `${at}: nothing while the longitude is typed`);
    await page.focus("#Edit3");
    await computed(page);
    assert.deepEqual(
      await messageOf(page),
      { text: "'x' is not a valid floating point value.", control: "Edit2" },
      `${at}: the longitude, once left`,
    );
    assert.deepEqual(await messagePlace(page), { beside: true, whole: true, onScreen: true }, at);
    assert.deepEqual(await overlapping(page, "Message"), [], `${at}: the message covers no control`);
    // The year's message has its room too.
    await typeAll(page, { ...Paris, ComboBox2: "2006.5" });
    await page.focus("#Edit1");
    await computed(page);
    assert.equal((await messageOf(page))?.control, "ComboBox2", at);
    assert.deepEqual(await messagePlace(page), { beside: true, whole: true, onScreen: true }, `${at}: the year`);
    assert.deepEqual(await overlapping(page, "Message"), [], `${at}: the year's message covers no control`);
  }
  // Print shows the refusal of a field never touched.
  const { page } = await openPage(t);
  await paste(page, "Edit1", "48.8");
  await page.click("#Button1");
  assert.equal((await messageOf(page))?.control, "Edit2");
});

test("the month is read as its entry, its name or its number, in any letter case", async (t) => {
  const { page } = await openPage(t);
  await typeAll(page, Paris);
  for (const [month, shown] of [
    ["12", "Dec"],
    ["Dec", "Dec"],
    ["December", "Dec"],
    ["december", "Dec"],
    ["3", "Mar"],
  ]) {
    await paste(page, "ComboBox5", month);
    await page.click("#Button3");
    assert.equal(await messageOf(page), null, month);
    assert.ok(
      (await sheetTexts(page)).some((text) => text.endsWith(`on 21 ${shown} 2006`)),
      `${month}: the sheet's day is 21 ${shown} 2006`,
    );
  }
  await paste(page, "ComboBox5", "13");
  await page.click("#Button3");
  assert.deepEqual(await messageOf(page), { text: "Choose a month from the list.", control: "ComboBox5" });
});

test("on a touch screen the controls take a finger, the text is not zoomed into, the numbers get a decimal keypad", async (t) => {
  const { page } = await openPage(t);
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const small = await page.evaluate(() =>
    [...document.querySelectorAll("#Form1 input, #Form1 button, #Downloads button")]
      .filter((e) => e.getClientRects().length)
      .map((e) => ({
        id: e.id,
        height: e.getBoundingClientRect().height,
        font: parseFloat(getComputedStyle(e).fontSize),
      }))
      .filter((e) => e.height < 44 || e.font < 16),
  );
  assert.deepEqual(small, []);
  assert.deepEqual(
    await page.evaluate(() => ["Edit1", "Edit2", "Edit3"].map((id) => document.getElementById(id).inputMode)),
    ["decimal", "decimal", "decimal"],
  );
  // No two controls overlap where they flow.
  const crossing = await page.evaluate(() => {
    const shown = [...document.querySelectorAll("#Form1 input, #Form1 button, #Form1 label, #Form1 span.label")]
      .filter((e) => getComputedStyle(e).display !== "inline")
      .filter((e) => e.getClientRects().length && e.textContent !== "")
      .map((e) => [e.id, e.getBoundingClientRect()]);
    const found = [];
    for (let i = 0; i < shown.length; ++i)
      for (let j = i + 1; j < shown.length; ++j) {
        const [a, b] = [shown[i][1], shown[j][1]];
        if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5)
          found.push(`${shown[i][0]} ${shown[j][0]}`);
      }
    return found;
  });
  assert.deepEqual(crossing, []);
});

test("on a 320 px screen the Find list shows each place's coordinates and standard time without scrolling sideways", async (t) => {
  const { page } = await openPage(t);
  await page.setViewport({ width: 320, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.click("#Button4");
  await page.waitForSelector("#FindDialog[open]");
  await page.keyboard.type("Sao Paulo");
  await page.waitForFunction(() => document.querySelectorAll("#FindList tbody tr").length > 1);
  const hidden = await page.evaluate(() => {
    const box = document.getElementById("FindListBox");
    const room = box.getBoundingClientRect();
    const cells = [...document.querySelectorAll("#FindList tbody tr:first-child td")];
    return {
      sideways: box.scrollWidth > box.clientWidth,
      cut: cells
        .filter((td) => td.textContent)
        .filter((td) => {
          const r = td.getBoundingClientRect();
          return r.left < room.left - 0.5 || r.right > room.right + 0.5;
        })
        .map((td) => td.textContent),
    };
  });
  assert.deepEqual(hidden, { sideways: false, cut: [] });
});

test("dark mode darkens the page around a white sheet; the page names its colour and its PNG and maskable icons", async (t) => {
  const { page } = await openPage(t);
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
  await typeAll(page, Paris);
  const colours = await page.evaluate(() => ({
    page: getComputedStyle(document.body).backgroundColor,
    sheet: getComputedStyle(document.getElementById("Sheet")).backgroundColor,
  }));
  const light = (rgb) => {
    const [r, g, b] = rgb.match(/\d+/g).map(Number);
    return (r + g + b) / 3;
  };
  assert.ok(light(colours.page) < 64, `the page is dark: ${colours.page}`);
  assert.equal(colours.sheet, "rgb(255, 255, 255)");
  const corner = await page.evaluate(() => {
    const canvas = document.getElementById("Sheet");
    return [...canvas.getContext("2d").getImageData(2, 2, 1, 1).data];
  });
  assert.deepEqual(corner, [255, 255, 255, 255], "the sheet is drawn white");
  const themes = await page.$$eval('meta[name="theme-color"]', (metas) => metas.map((m) => m.media));
  assert.deepEqual(themes.sort(), ["(prefers-color-scheme: dark)", "(prefers-color-scheme: light)"]);
  const manifest = JSON.parse(readFileSync(join(siteRoot, "manifest.webmanifest"), "utf8"));
  const pngs = manifest.icons.filter((icon) => icon.type === "image/png");
  assert.ok(pngs.some((icon) => icon.sizes === "192x192"));
  assert.ok(pngs.some((icon) => icon.sizes === "512x512" && icon.purpose === "maskable"));
  for (const icon of [
    ...pngs,
    { src: await page.$eval('link[rel="apple-touch-icon"]', (l) => l.getAttribute("href")) },
  ]) {
    const bytes = readFileSync(join(siteRoot, icon.src));
    assert.equal(bytes.subarray(1, 4).toString("latin1"), "PNG", icon.src);
    if (icon.sizes) assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, icon.sizes, icon.src);
  }
});

// The rectangles of a one-page PDF's content ("x y w h re"), in millimetres
// on the paper, with the transformation in force ("q", "Q", "cm"); and the
// size in the sheet's own units each was given in.
function pageRectangles(pdf) {
  const text = pdf.toString("latin1");
  const rectangles = [];
  for (const start of text.matchAll(/stream\r?\n/g)) {
    const from = start.index + start[0].length;
    let content;
    try {
      content = inflateSync(pdf.subarray(from, text.indexOf("endstream", from))).toString("latin1");
    } catch {
      continue; // not a compressed stream
    }
    let matrix = [1, 0, 0, 1, 0, 0];
    const saved = [];
    let operands = [];
    for (const token of content.split(/\s+/)) {
      if (/^[-+]?(\d+\.?\d*|\.\d+)$/.test(token)) {
        operands.push(Number(token));
        continue;
      }
      const m = matrix;
      if (token === "q") {
        saved.push(m);
      } else if (token === "Q") {
        matrix = saved.pop() || [1, 0, 0, 1, 0, 0];
      } else if (token === "cm") {
        const [a, b, c, d, e, f] = operands.slice(-6);
        matrix = [
          a * m[0] + b * m[2],
          a * m[1] + b * m[3],
          c * m[0] + d * m[2],
          c * m[1] + d * m[3],
          e * m[0] + f * m[2] + m[4],
          e * m[1] + f * m[3] + m[5],
        ];
      } else if (token === "re") {
        const [, , w, h] = operands.slice(-4);
        const mm = 25.4 / 72;
        rectangles.push({
          given: [w, h],
          mm: [Math.hypot(m[0] * w, m[1] * w) * mm, Math.hypot(m[2] * h, m[3] * h) * mm],
        });
      }
      operands = [];
    }
  }
  return rectangles;
}

// The compass cross in a sheet's recorded commands: a vertical and a
// horizontal line crossing at their middles; their lengths in pixels.
function compassCross(commands, ops) {
  const lines = [];
  let at = null;
  for (const c of commands) {
    if (c[0] === ops.MoveTo) at = [c[1], c[2]];
    else if (c[0] === ops.LineTo && at) {
      lines.push([at, [c[1], c[2]]]);
      at = [c[1], c[2]];
    }
  }
  const middle = ([[x0, y0], [x1, y1]]) => `${(x0 + x1) / 2},${(y0 + y1) / 2}`;
  for (const v of lines.filter(([[x0], [x1]]) => x0 === x1))
    for (const h of lines.filter(([[, y0], [, y1]]) => y0 === y1))
      if (middle(v) === middle(h))
        return { vertical: Math.abs(v[1][1] - v[0][1]), horizontal: Math.abs(h[1][0] - h[0][0]) };
  return null;
}

test("Find opens at once on the first search and takes the typing while the places come", async (t) => {
  const { page } = await openPage(t);
  const release = site.hold("/places.bin");
  t.after(release);
  await page.click("#Button4");
  await page.waitForSelector("#FindDialog[open]");
  const fetching = await page.evaluate(() => Horolux.design().find.fetching);
  assert.deepEqual(
    await page.evaluate(() => [Horolux.placesLoaded(), document.getElementById("FindStatus").textContent]),
    [false, fetching],
    "open, saying the places are on their way",
  );
  // Enter before the places came chooses once they are read, as the
  // desktop's keys typed ahead do.
  await page.keyboard.type("Paris");
  await page.keyboard.press("Enter");
  assert.ok(await page.$("#FindDialog[open]"), "nothing to choose yet");
  release();
  await page.waitForSelector("#FindDialog:not([open])");
  assert.deepEqual(await valuesOf(page, ["Edit1", "Edit2"]), ["48.8534", "2.3488"]);
});

test("on a phone the form, the sheet and Find fit the screen's width", async (t) => {
  // 360 px: most phones; 320 px: the smallest still in use, narrower than the
  // window's design with the page's padding.
  for (const width of [360, 320]) {
    const { page } = await openPage(t);
    await page.setViewport({ width, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await typeAll(page, Paris);
    await page.click("#Button4");
    await page.waitForSelector("#FindDialog[open]");
    await page.keyboard.type("Sao Paulo");
    await page.waitForFunction(() => document.querySelectorAll("#FindList tbody tr").length > 1);
    const overflowing = await page.evaluate(() =>
      ["Form1", "Sheet", "FindDialog"].filter((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return box.left < 0 || box.right > window.innerWidth;
      }),
    );
    assert.deepEqual(overflowing, [], `at ${width} px`);
    assert.equal(
      await page.evaluate(() => document.documentElement.scrollWidth),
      width,
      `nothing to scroll sideways at ${width} px`,
    );
    // The form drawn smaller still takes a tap where it shows its field.
    await page.keyboard.press("Escape");
    await page.waitForSelector("#FindDialog:not([open])");
    const latitude = await page.$("#Edit1");
    await latitude.tap();
    assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1", `at ${width} px`);
  }
});

test("Find says so in its own line when the places cannot be fetched, and tries again the next time", async (t) => {
  const { page } = await openPage(t);
  site.missing.add("/places.bin");
  t.after(() => site.missing.delete("/places.bin"));
  await page.click("#Button4");
  await page.waitForSelector("#FindDialog[open]");
  const notFetched = await page.evaluate(() => Horolux.design().find.notFetched);
  await page.waitForFunction(
    (start) => document.getElementById("FindStatus").textContent.startsWith(start),
    {},
    notFetched,
  );
  const status = await page.$eval("#FindStatus", (e) => e.textContent);
  assert.ok(status.includes("404"), status);
  assert.equal(await messageOf(page), null, "nothing over the form");
  await page.keyboard.press("Escape");
  await page.waitForSelector("#FindDialog:not([open])");
  site.missing.delete("/places.bin");
  await findParis(page);
});

test("Find offline before any visit online says, in its own line, that it needs one", async (t) => {
  const { page } = await openPage(t);
  site.offline = true;
  t.after(() => {
    site.offline = false;
  });
  await page.click("#Button4");
  await page.waitForSelector("#FindDialog[open]");
  const needNetwork = await page.evaluate(() => Horolux.design().find.needNetwork);
  assert.equal(needNetwork, "Find needs one visit online to fetch the places; from then on it works offline.");
  await page.waitForFunction(
    (text) => document.getElementById("FindStatus").textContent === text,
    { timeout: 5000 },
    needNetwork,
  );
  assert.ok(await page.$("#FindDialog[open]"), "the dialog stays, for Cancel");
  assert.equal(await messageOf(page), null, "nothing over the form");
});

test("printing gives one landscape page of the locale's paper, A4 or Letter", async (t) => {
  for (const [locale, paper, pageWidth, pageHeight] of [
    ["en-GB", "A4", 841.89, 595.28],
    ["de-DE", "A4", 841.89, 595.28],
    ["en-US", "Letter", 792, 612],
  ]) {
    const { page } = await openPage(t, { locale });
    assert.equal(await page.evaluate(() => Horolux.paper()), paper, locale);
    await typeAll(page, Paris);
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    const pdfBytes = Buffer.from(await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const pdf = pdfBytes.toString("latin1");
    const pages = pdf.match(/\/Type\s*\/Page(?!s)/g) || [];
    assert.equal(pages.length, 1, `${locale}: one page`);
    const box = pdf.match(/\/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s*\]/);
    assert.ok(box, "the page has a size");
    const [width, height] = [Number(box[3]) - Number(box[1]), Number(box[4]) - Number(box[2])];
    assert.ok(
      Math.abs(width - pageWidth) < 1.5 && Math.abs(height - pageHeight) < 1.5,
      `${locale}: ${width} x ${height}`,
    );
    // The sheet on it in millimetres, 300 pixels an inch.
    const svg = await page.$eval("#PrintSheet svg", (e) => [e.getAttribute("width"), e.getAttribute("viewBox")]);
    const pixels = Number(svg[1].split(" ")[2]);
    assert.equal(svg[0], `${Math.round(((pixels * 25.4) / 300) * 1000) / 1000}mm`);
    // What reaches the paper is true size: the sheet, drawn in 300-dpi
    // pixels, is scaled onto the PDF's page so that the compass cross, 1 cm
    // each way from the stick's foot, measures 2 cm across both ways.
    const rows = Number(svg[1].split(" ")[3]);
    const sheet = pageRectangles(pdfBytes).find((r) => r.given[0] === pixels && r.given[1] === rows);
    assert.ok(sheet, `${locale}: the sheet's background is on the page`);
    const commands = await page.evaluate(() => Horolux.printCommands());
    const arms = compassCross(commands, await page.evaluate(() => Horolux.drawOps()));
    assert.ok(arms, `${locale}: the sheet has its compass cross`);
    for (const [arm, pixelsPerMm] of [
      [arms.vertical, rows / sheet.mm[1]],
      [arms.horizontal, pixels / sheet.mm[0]],
    ])
      assert.ok(
        Math.abs(arm / pixelsPerMm - 20) < 0.05,
        `${locale}: an arm of the cross is ${(arm / pixelsPerMm).toFixed(3)} mm, not 20`,
      );
  }
});

test("downloads are named after the place and the day, and the PNG says its resolution", async (t) => {
  const { page } = await openPage(t);
  await typeAll(page, { ...Paris, ComboBox1: "20", ComboBox5: "Mar", ComboBox2: "2027" });
  await findAndEnter(page, "Quito");
  // What a download's link hands the browser: its name and its bytes.
  await page.evaluate(() => {
    window.downloads = [];
    HTMLAnchorElement.prototype.click = function () {
      window.downloads.push(
        fetch(this.href)
          .then((response) => response.arrayBuffer())
          .then((bytes) => ({ name: this.download, bytes: [...new Uint8Array(bytes)] })),
      );
    };
  });
  await page.click("#DownloadSvg");
  await page.click("#DownloadPng");
  await page.waitForFunction(() => window.downloads.length === 2);
  const [svg, png] = await page.evaluate(() => Promise.all(window.downloads));
  assert.equal(svg.name, "horolux-quito-2027-03-20.svg");
  assert.equal(png.name, "horolux-quito-2027-03-20.png");
  const bytes = Buffer.from(png.bytes);
  assert.equal(bytes.subarray(12, 16).toString("latin1"), "IHDR");
  const at = bytes.indexOf("pHYs", 0, "latin1");
  assert.ok(at > 0, "a pHYs chunk");
  // 300 dots an inch: 11811 a metre, both ways.
  assert.deepEqual([bytes.readUInt32BE(at + 4), bytes.readUInt32BE(at + 8), bytes[at + 12]], [11811, 11811, 1]);
  const crc = bytes.readUInt32BE(at + 13);
  const table = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  let c = 0xffffffff;
  for (const byte of bytes.subarray(at, at + 13)) c = table[(c ^ byte) & 0xff] ^ (c >>> 8);
  assert.equal(crc, (c ^ 0xffffffff) >>> 0, "the chunk's CRC");
  // A point of the user's own is named by its coordinates.
  await typeAll(page, Paris);
  await page.click("#DownloadSvg");
  await page.waitForFunction(() => window.downloads.length === 3);
  assert.equal((await page.evaluate(() => window.downloads[2])).name, "horolux-48.867n-2.333e-2006-06-21.svg");
});

// The page's size in a PDF printed from it, in points.
async function pdfPageSize(page) {
  await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
  const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true, printBackground: true })).toString("latin1");
  const box = pdf.match(/\/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s*\]/);
  return [Math.round(Number(box[3]) - Number(box[1])), Math.round(Number(box[4]) - Number(box[2]))];
}

test("the paper is the user's choice, the locale's until then and remembered; print and downloads follow it", async (t) => {
  const { page } = await openPage(t, { locale: "en-US" });
  assert.deepEqual(await page.evaluate(() => [document.getElementById("PaperLabel").textContent, Horolux.paper()]), [
    "Paper:",
    "Letter",
  ]);
  assert.deepEqual(await page.$$eval("#Paper option", (options) => options.map((o) => o.value)), ["A4", "Letter"]);
  await typeAll(page, Paris);
  assert.deepEqual(await pdfPageSize(page), [792, 612]);
  // An en-US browser in an A4 country.
  await page.select("#Paper", "A4");
  assert.deepEqual(await pdfPageSize(page), [842, 595]);
  assert.deepEqual(await page.evaluate(() => Horolux.printSize()), { width: 3508, height: 2480 }, "the PNG download");
  assert.equal(await page.$eval("#PrintSheet svg", (e) => e.getAttribute("viewBox")), "0 0 3508 2480");
  assert.equal(await page.$eval("#Sheet", (e) => e.style.aspectRatio), "3508 / 2480");
  await page.reload({ waitUntil: "load" });
  await page.evaluate(() => Horolux.ready);
  assert.deepEqual(
    await page.evaluate(() => [Horolux.paper(), document.getElementById("Paper").value]),
    ["A4", "A4"],
    "remembered",
  );
});

test("the screen's sheet is the printed one scaled: the same layout and stick at any window width", async (t) => {
  const { page } = await openPage(t);
  await typeAll(page, Paris);
  const printed = JSON.stringify(await page.evaluate(() => Horolux.printCommands()));
  for (const width of [1280, 1000, 760, 640]) {
    await page.setViewport({ width, height: 800 });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await typeAll(page, { Edit3: "0" });
    assert.equal(JSON.stringify(await page.evaluate(() => Horolux.screenCommands())), printed, `at ${width} px`);
  }
  assert.ok((await inkOnSheet(page)) > 1000, "the sheet is drawn");
});

// The page's papers are the program's: the printed sheet, the PNG download
// and the screen's shape have the dots the command line prints on the same
// paper at its resolution (A4 at 300 dpi: 3508 x 2480).
test("the page's printed sheet has the command line's size in dots, A4 and Letter", async (t) => {
  if (!sheetCommands) {
    t.skip("HOROLUX_SHEET_COMMANDS is not set (scripts/test-web sets it once the default build exists)");
    return;
  }
  for (const [locale, paper] of [
    ["en-GB", "a4"],
    ["en-US", "letter"],
  ]) {
    const [width, height] = execFileSync(sheetCommands, ["--sheet-dots", paper], { encoding: "utf8" })
      .trim()
      .split(" ")
      .map(Number);
    const { page } = await openPage(t, { locale });
    await typeAll(page, Paris);
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    const viewBox = await page.$eval("#PrintSheet svg", (e) => e.getAttribute("viewBox"));
    assert.equal(viewBox, `0 0 ${width} ${height}`, `${locale}: the printed sheet`);
    assert.deepEqual(await page.evaluate(() => Horolux.printSize()), { width, height }, `${locale}: the PNG download`);
    assert.equal(
      await page.$eval("#Sheet", (e) => e.style.aspectRatio),
      `${width} / ${height}`,
      `${locale}: the screen's sheet`,
    );
  }
});

// One keystroke is one call into the program, one answer read and one
// layout: the preview checks, computes and lays out the sheet at once.
test("a keystroke costs one call into the program and one layout", async (t) => {
  const { page } = await openPage(t);
  await typeAll(page, Paris);
  const counts = () => page.evaluate(() => ({ ...Horolux.program().counts }));
  const before = await counts();
  await page.focus("#Edit1");
  await page.keyboard.press("End");
  await page.keyboard.type("1");
  await computed(page);
  // The sheet's print copy is not made again until it is printed.
  await new Promise((resolve) => setTimeout(resolve, 500));
  const after = await counts();
  assert.deepEqual(
    { calls: after.calls - before.calls, parses: after.parses - before.parses },
    { calls: 1, parses: 1 },
  );
});

test("the page works with the network gone after the first visit", async (t) => {
  const { page } = await openPage(t);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
  });
  site.offline = true;
  t.after(() => {
    site.offline = false;
  });
  await page.reload({ waitUntil: "load" });
  await page.evaluate(() => Horolux.ready);
  await typeAll(page, Paris);
  assert.equal(await messageOf(page), null);
  assert.ok((await inkOnSheet(page)) > 1000, "the sheet is drawn offline");
});

test("the program the page loads weighs at most 120 KB gzipped", () => {
  const gzipped = ["horolux_program.wasm", "horolux_program.js"].map(
    (file) => gzipSync(readFileSync(join(siteRoot, file)), { level: 9 }).length,
  );
  const total = gzipped.reduce((a, b) => a + b, 0);
  assert.ok(total <= 120 * 1024, `horolux_program.wasm and .js: ${(total / 1024).toFixed(1)} KB gzipped`);
});

test("the page works opened from its folder, without a web server", async (t) => {
  const { page } = await openPage(t, { url: pathToFileURL(join(siteRoot, "index.html")).href });
  await typeAll(page, Paris);
  assert.equal(await messageOf(page), null);
  assert.ok((await inkOnSheet(page)) > 1000, "the sheet is drawn");
  await findParis(page);
});

// The recording canvas's fake metrics (tests/support/recording_canvas.h) at
// 72 dpi, where a font's pixels are its points: a text is (bytes x points)
// pixels wide, one more a byte when bold, and 2 x points high, its baseline
// at three quarters of that (tests/support/fake_text_measure.h).
const fakeMetrics = `({
  width: (text, points, bold) => { const n = new TextEncoder().encode(text).length; return n * points + (bold ? n : 0); },
  height: (points) => 2 * points,
  ascent: (points) => Math.floor(2 * points * 3 / 4),
})`;

test("a sheet's commands in the browser are the native build's, for the same text metrics", async (t) => {
  if (!sheetCommands) {
    t.skip("HOROLUX_SHEET_COMMANDS is not set (scripts/test-web sets it once the default build exists)");
    return;
  }
  const { page } = await openPage(t);
  const days = [
    Paris,
    { ...Paris, Edit1: "33.87", ComboBox6: "South", Edit2: "151.21", ComboBox3: "GMT+10" }, // Sydney
    { ...Paris, Edit1: "69.65", Edit2: "18.96" }, // Tromso: the sun never sets
    { ...Paris, Edit1: "19.076", Edit2: "72.878", ComboBox3: "GMT+5.5", ComboBox1: "21", ComboBox5: "Dec" },
  ];
  for (const day of days) {
    await typeAll(page, day);
    assert.equal(await messageOf(page), null);
    for (const [width, height] of [
      [842, 595],
      [600, 424],
    ]) {
      const native = JSON.parse(
        execFileSync(sheetCommands, [...Object.values(day), String(width), String(height), "72"], { encoding: "utf8" }),
      );
      const browser = await page.evaluate(
        (metrics, w, h) => Horolux.drawCommandsMeasuredBy(eval(metrics), w, h, 72),
        fakeMetrics,
        width,
        height,
      );
      assert.ok(native.length > 200, "a whole sheet");
      assert.deepEqual(browser, native, `${day.Edit1} ${day.ComboBox6} at ${width} x ${height}`);
    }
  }
});

// The browser's zone offsets over this year, as the page reads them, by
// node's own zone data: the standard offset the least of them.
function offsetsOf(zone) {
  const year = new Date().getFullYear();
  const offset = (date) => {
    const parts = new Intl.DateTimeFormat("en-US", { timeZone: zone, timeZoneName: "longOffset" })
      .formatToParts(date)
      .find((part) => part.type === "timeZoneName").value;
    const match = parts.match(/GMT(?:([+-])(\d\d):(\d\d))?/);
    return match[1] ? (match[1] === "-" ? -1 : 1) * (Number(match[2]) * 60 + Number(match[3])) : 0;
  };
  const year_ = [];
  for (let month = 0; month < 12; ++month) year_.push(offset(new Date(Date.UTC(year, month, 1, 12))));
  return { standard: Math.min(...year_), now: offset(new Date()) };
}

test("the starting zone from the browser's offsets is the desktop's entry, legacy zone names too", async (t) => {
  for (const [zone, entry] of [
    ["Asia/Calcutta", "GMT+5.5"],
    ["Europe/Dublin", "GMT"],
    ["Pacific/Kiritimati", "GMT+14"],
    ["Australia/Lord_Howe", "GMT+10.5"],
    ["Asia/Katmandu", "GMT+5.75"],
  ]) {
    const { page } = await openPage(t, { timezone: zone });
    const [shownZone, daylight] = await valuesOf(page, ["ComboBox3", "ComboBox4"]);
    assert.equal(shownZone, entry, zone);
    const offsets = offsetsOf(zone);
    assert.equal(daylight, offsets.now > offsets.standard ? "Yes" : "No", `${zone} daylight saving`);
  }
});

// The queries every front end answers alike (tests/places/place_queries.tsv,
// which the places, command-line and Windows tests read too): Find, the
// query typed, Enter; the sheet then names the place found first.
test("Find chooses the same place as the desktops and --place for every shared query", async (t) => {
  const rows = readFileSync(new URL("../places/place_queries.tsv", import.meta.url), "utf8")
    .split("\n")
    .filter((line) => line && !line.startsWith("#"))
    .map((line) => line.split("\t"));
  assert.ok(rows.length > 20);
  const { page } = await openPage(t);
  await typeAll(page, Paris);
  for (const [query, place] of rows) {
    await page.click("#Button4");
    await page.waitForSelector("#FindDialog[open]");
    await page.keyboard.type(query);
    await page.keyboard.press("Enter");
    if (place === "-") {
      // Nothing to choose: the dialog stays and says so.
      await page.waitForFunction(() => document.getElementById("FindStatus").textContent !== "");
      assert.ok(await page.$("#FindDialog[open]"), query);
      await page.keyboard.press("Escape");
      await page.waitForSelector("#FindDialog:not([open])");
      continue;
    }
    await page.waitForSelector("#FindDialog:not([open])");
    await computed(page);
    const validity = (await sheetTexts(page)).find((text) => text.startsWith("Sundial valid at"));
    assert.ok(validity.includes(` (${place}) on `), `${query}: ${validity}`);
  }
});
