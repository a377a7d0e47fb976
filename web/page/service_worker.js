// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the site's files, so that the page works with the network gone after
// the first visit. The places table is kept once the first search fetched
// it. Version and the files are the build's (web/stamp_service_worker.cmake): a new build
// changes it, and with it the cache.
"use strict";

const Version = "@HOROLUX_SITE_VERSION@";
// The build's list of the site's files (web/CMakeLists.txt), and the page.
const Files = ["./", ..."@HOROLUX_SITE_FILES@".split(" ")];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(Version)
      .then((cache) => cache.addAll(Files))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((key) => key !== Version).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()),
  );
});

// The cache first (the files of one build never change), the network for
// what it lacks, kept for next time.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(Version).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then(
        (cached) =>
          cached ||
          fetch(event.request).then((response) => {
            if (response.ok && new URL(event.request.url).origin === self.location.origin)
              cache.put(event.request, response.clone());
            return response;
          }),
      ),
    ),
  );
});
