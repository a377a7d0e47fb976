// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end's figures, in headless Chromium on this machine:
// what the site weighs gzipped, when the places table is fetched, the time
// from navigation to the first sheet, a redraw as the user types, and the
// program's compute and draw of a sheet. Not a test: speed depends on the
// machine. Run after scripts/build-web:
//   HOROLUX_SITE=build/emscripten/web/site node tests/web/figures.mjs
import { readFile, readdir } from "node:fs/promises";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import puppeteer from "puppeteer-core";
import { serveSite } from "./site_server.mjs";

const root = process.env.HOROLUX_SITE;
const runs = 101;
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

for (const file of (await readdir(root)).sort()) {
  const bytes = await readFile(join(root, file));
  console.log(
    `${file.padEnd(24)} ${kb(bytes.length).padStart(10)}  gzipped ${kb(gzipSync(bytes, { level: 9 }).length).padStart(10)}`,
  );
}

const site = await serveSite(root);
const browser = await puppeteer.launch({
  executablePath: process.env.HOROLUX_CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox"],
});
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 800 });
// The Paris example in the inputs as soon as the program is up, then the
// first sheet; from the navigation's start.
const navigations = [];
let firstVisitRequests = 0;
for (let i = 0; i < 5; ++i) {
  await page.goto(`${site.url}?run=${i}`, { waitUntil: "load" });
  if (i === 0) firstVisitRequests = site.requests.length;
  navigations.push(
    await page.evaluate(async () => {
      await Horolux.ready;
      const texts = {
        Edit1: "48.867",
        Edit2: "2.333",
        ComboBox1: "21",
        ComboBox5: "Jun",
        ComboBox2: "2006",
        ComboBox3: "GMT+1",
        ComboBox4: "No",
      };
      for (const [id, text] of Object.entries(texts)) document.getElementById(id).value = text;
      Horolux.computeAndDraw(false);
      return { ready: performance.now(), sheet: Horolux.timings.firstSheet };
    }),
  );
}
console.log(`navigation to the program ready (median of 5): ${median(navigations.map((n) => n.ready)).toFixed(0)} ms`);
console.log(`navigation to the first sheet (median of 5): ${median(navigations.map((n) => n.sheet)).toFixed(0)} ms`);
console.log(`places.bin fetched before any search: ${site.requests.includes("/places.bin") ? "yes" : "no"}`);
// What a first visit downloads: every file asked for by the first
// navigation, gzipped as a web server sends them (the fonts are WOFF2, the
// PNG icons already compressed: as they are).
let firstDownload = 0;
for (const path of new Set(site.requests.slice(0, firstVisitRequests))) {
  const name = path === "/" ? "index.html" : path.slice(1).split("?")[0];
  const bytes = await readFile(join(root, name)).catch(() => null);
  if (bytes) firstDownload += /\.(woff2|png)$/.test(name) ? bytes.length : gzipSync(bytes, { level: 9 }).length;
}
console.log(`the first visit's download, gzipped: ${kb(firstDownload)}`);

const timing = await page.evaluate((count) => {
  const redraw = [],
    sheet = [];
  const latitude = document.getElementById("Edit1");
  for (let i = 0; i < count; ++i) {
    latitude.value = String(40 + (i % 20) / 2);
    const started = performance.now();
    Horolux.computeAndDraw(false);
    redraw.push(performance.now() - started);
  }
  const lines = Horolux.inputLines();
  const program = Horolux.program();
  for (let i = 0; i < count; ++i) {
    const started = performance.now();
    program.preview(lines, 46, 1123, 794, 96);
    sheet.push(performance.now() - started);
  }
  const before = { ...program.counts };
  latitude.value = "48.867";
  Horolux.computeAndDraw(false);
  const perKeystroke = { calls: program.counts.calls - before.calls, parses: program.counts.parses - before.parses };
  return { redraw, sheet, perKeystroke };
}, runs);
console.log(
  `redraw as the user types (compute, record, replay on the screen's canvas; median of ${runs}): ${median(timing.redraw).toFixed(2)} ms`,
);
console.log(
  `compute and draw of a sheet in the program (96 dpi A4, median of ${runs}): ${median(timing.sheet).toFixed(2)} ms`,
);
console.log(
  `calls into the program and JSON answers read per redraw: ${timing.perKeystroke.calls}, ${timing.perKeystroke.parses}`,
);
await browser.close();
await site.close();
