// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lint rules of the tree's JavaScript (scripts/check-js): the page's
// classic scripts, its service worker, and the browser tests in node. What
// the build generates into its tree is not linted.
import js from "@eslint/js";
import globals from "globals";

// The page's namespaces, one a script (web/page/index.html), and what the
// build gives the page: the program's module and the table of its calls.
const pageNamespaces = {
  Horolux: "readonly",
  HoroluxBridge: "readonly",
  HoroluxFind: "readonly",
  HoroluxForm: "readonly",
  HoroluxSheet: "readonly",
  HoroluxSheetPrint: "readonly",
  HoroluxProgramCalls: "readonly",
  createHorolux: "readonly",
};

export default [
  { ignores: ["build/", "**/node_modules/"] },
  js.configs.recommended,
  {
    rules: {
      eqeqeq: "error",
      "no-var": "error",
      "prefer-const": "error",
      "no-unused-vars": ["error", { argsIgnorePattern: "^_" }],
    },
  },
  {
    files: ["web/page/**/*.js"],
    languageOptions: {
      sourceType: "script",
      globals: { ...globals.browser, ...pageNamespaces },
    },
    rules: {
      // Each script's namespace is for the others.
      "no-unused-vars": ["error", { vars: "local", argsIgnorePattern: "^_" }],
      "no-redeclare": ["error", { builtinGlobals: false }],
    },
  },
  {
    files: ["web/page/service_worker.js"],
    languageOptions: { globals: { ...globals.serviceworker } },
  },
  {
    // The tests run in node and hand functions to the page, which run there.
    files: ["tests/web/**/*.mjs"],
    languageOptions: {
      sourceType: "module",
      globals: { ...globals.node, ...globals.browser, Horolux: "readonly" },
    },
  },
  {
    files: ["eslint.config.js"],
    languageOptions: { sourceType: "module", globals: { ...globals.node } },
  },
];
