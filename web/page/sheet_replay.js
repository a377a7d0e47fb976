// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a sheet's recorded commands (dial/command_canvas.h) onto a Canvas 2D
// and into SVG, by the desktop canvases' rules: coordinates name pixels; a
// line runs through the centres of the pixels it joins; a box (left, top,
// right, bottom) covers the pixels from left to right - 1, and the outline
// of an ellipse or arc in it runs through the centres of its outermost
// pixels; text and filled rectangles cover whole pixels from their top-left
// corner, text on an opaque cell of the brush colour, always black. The
// commands carry each font's pixels and each text's cell as the layout
// measured them: the replay converts and measures nothing.
"use strict";

const HoroluxSheet = (() => {
  // The operations' numbers by name, the program's (useOperations).
  let Op = null;
  const Face = "Horolux DejaVu Sans";

  function fontOf(pixels, bold) {
    return `${bold ? "bold " : ""}${pixels}px "${Face}"`;
  }

  // The text metrics the layout is made with (the program asks them through
  // the page, bridge.js), in the face the replay draws with.
  const measuring = document.createElement("canvas").getContext("2d");
  const heights = new Map();
  function textWidth(text, pixels, bold) {
    measuring.font = fontOf(pixels, bold);
    return Math.round(measuring.measureText(text).width);
  }
  // The cell's height and the baseline in it, whatever the characters.
  function cell(pixels, bold) {
    const key = `${pixels}/${bold}`;
    let found = heights.get(key);
    if (!found) {
      measuring.font = fontOf(pixels, bold);
      const m = measuring.measureText("Hg");
      const ascent = Math.round(m.fontBoundingBoxAscent);
      found = { ascent, height: ascent + Math.round(m.fontBoundingBoxDescent) };
      heights.set(key, found);
    }
    return found;
  }

  const colour = (r, g, b) => `rgb(${r},${g},${b})`;

  // The parametric angle (degrees) on an ellipse of semi-axes a and b of the
  // point its ray from the centre through (dx, dyUp) meets.
  function parametricDegrees(dx, dyUp, a, b) {
    return (Math.atan2(a * dyUp, b * dx) * 180) / Math.PI;
  }

  // An arc's box, centre and angles: from start, counter-clockwise on the
  // sheet, span degrees (a whole turn when the rays coincide).
  function arcGeometry(l, t, r, b, sx, sy, ex, ey) {
    const left = Math.min(l, r) + 0.5,
      top = Math.min(t, b) + 0.5;
    const width = Math.abs(r - l) - 1,
      height = Math.abs(b - t) - 1;
    const a = width / 2,
      bb = height / 2;
    const cx = (l + r) / 2,
      cy = (t + b) / 2;
    const start = parametricDegrees(sx - cx, cy - sy, a, bb);
    const end = parametricDegrees(ex - cx, cy - ey, a, bb);
    let span = (end - start) % 360;
    if (span <= 0) span += 360;
    return { x: left + a, y: top + bb, a, b: bb, start, span };
  }

  // The state a replay keeps between commands.
  function newState() {
    return {
      brush: "rgb(255,255,255)",
      pen: "rgb(0,0,0)",
      dotted: false,
      penWidth: 1,
      pixels: 1,
      bold: false,
      x: 0,
      y: 0,
    };
  }
  // Width 0 is the one-pixel hairline.
  const strokeWidth = (s) => Math.max(s.penWidth, 1);
  const dashes = (s) => (s.dotted ? [strokeWidth(s), 2 * strokeWidth(s)] : []);

  // The drawing state a command sets, kept alike for the canvas and for SVG:
  // whether the command was one that sets it (and so draws nothing), and
  // whether it changed the pen.
  const SetsState = 1,
    SetsPen = 2;
  function takeState(s, c) {
    switch (c[0]) {
      case Op.SetBrushColor:
        s.brush = colour(c[1], c[2], c[3]);
        return SetsState;
      case Op.SetPenColor:
        s.pen = colour(c[1], c[2], c[3]);
        return SetsPen;
      case Op.SetPenStyle:
        s.dotted = c[1] === 1;
        return SetsPen;
      case Op.SetPenWidth:
        s.penWidth = c[1];
        return SetsPen;
      case Op.SetFontSize:
        s.pixels = c[2];
        return SetsState;
      case Op.SetFontBold:
        s.bold = c[1] === 1;
        return SetsState;
      default:
        return 0;
    }
  }

  function drawOnCanvas(ctx, commands) {
    const s = newState();
    ctx.save();
    ctx.lineCap = "butt";
    ctx.lineJoin = "round";
    const applyPen = () => {
      ctx.strokeStyle = s.pen;
      ctx.lineWidth = strokeWidth(s);
      ctx.setLineDash(dashes(s));
    };
    applyPen();
    for (const c of commands) {
      const taken = takeState(s, c);
      if (taken === SetsPen) applyPen();
      if (taken) continue;
      switch (c[0]) {
        case Op.FillRect:
          if (c[3] > c[1] && c[4] > c[2]) {
            ctx.fillStyle = s.brush;
            ctx.fillRect(c[1], c[2], c[3] - c[1], c[4] - c[2]);
          }
          break;
        case Op.Ellipse: {
          const w = c[3] - c[1] - 1,
            h = c[4] - c[2] - 1;
          ctx.beginPath();
          ctx.ellipse(c[1] + 0.5 + w / 2, c[2] + 0.5 + h / 2, Math.abs(w / 2), Math.abs(h / 2), 0, 0, 2 * Math.PI);
          ctx.fillStyle = s.brush;
          ctx.fill();
          ctx.stroke();
          break;
        }
        case Op.MoveTo:
          s.x = c[1];
          s.y = c[2];
          break;
        case Op.LineTo:
          ctx.beginPath();
          ctx.moveTo(s.x + 0.5, s.y + 0.5);
          ctx.lineTo(c[1] + 0.5, c[2] + 0.5);
          ctx.stroke();
          s.x = c[1];
          s.y = c[2];
          break;
        case Op.Arc: {
          const g = arcGeometry(c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
          const rad = Math.PI / 180;
          ctx.beginPath();
          // The canvas's angles run clockwise on the page, the sheet's not.
          ctx.ellipse(g.x, g.y, g.a, g.b, 0, -g.start * rad, -(g.start + g.span) * rad, true);
          ctx.stroke();
          break;
        }
        case Op.WriteText: {
          const [, x, y, width, height, ascent, text] = c;
          ctx.fillStyle = s.brush;
          ctx.fillRect(x, y, width, height);
          ctx.fillStyle = "#000";
          ctx.font = fontOf(s.pixels, s.bold);
          ctx.textBaseline = "alphabetic";
          ctx.fillText(text, x, y + ascent);
          break;
        }
      }
    }
    ctx.restore();
  }

  const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
  const n = (v) => Math.round(v * 1000) / 1000;

  // The sheet as an SVG document: width x height pixels at the resolution,
  // sized in millimetres so that it prints and opens at its true size.
  function svgText(commands, width, height, resolution) {
    const s = newState();
    const mm = (pixels) => n((pixels * 25.4) / resolution);
    const out = [
      `<svg xmlns="http://www.w3.org/2000/svg" width="${mm(width)}mm" height="${mm(height)}mm" ` +
        `viewBox="0 0 ${width} ${height}">`,
    ];
    const stroke = () =>
      `stroke="${s.pen}" stroke-width="${strokeWidth(s)}"` +
      (s.dotted ? ` stroke-dasharray="${dashes(s).join(" ")}"` : "");
    for (const c of commands) {
      if (takeState(s, c)) continue;
      switch (c[0]) {
        case Op.FillRect:
          if (c[3] > c[1] && c[4] > c[2])
            out.push(
              `<rect x="${c[1]}" y="${c[2]}" width="${c[3] - c[1]}" height="${c[4] - c[2]}" fill="${s.brush}"/>`,
            );
          break;
        case Op.Ellipse: {
          const w = c[3] - c[1] - 1,
            h = c[4] - c[2] - 1;
          out.push(
            `<ellipse cx="${n(c[1] + 0.5 + w / 2)}" cy="${n(c[2] + 0.5 + h / 2)}" rx="${n(Math.abs(w / 2))}" ` +
              `ry="${n(Math.abs(h / 2))}" fill="${s.brush}" ${stroke()}/>`,
          );
          break;
        }
        case Op.MoveTo:
          s.x = c[1];
          s.y = c[2];
          break;
        case Op.LineTo:
          out.push(
            `<line x1="${s.x + 0.5}" y1="${s.y + 0.5}" x2="${c[1] + 0.5}" y2="${c[2] + 0.5}" ${stroke()} stroke-linecap="butt"/>`,
          );
          s.x = c[1];
          s.y = c[2];
          break;
        case Op.Arc: {
          const g = arcGeometry(c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
          if (g.span >= 360) {
            out.push(`<ellipse cx="${n(g.x)}" cy="${n(g.y)}" rx="${n(g.a)}" ry="${n(g.b)}" fill="none" ${stroke()}/>`);
            break;
          }
          const rad = Math.PI / 180;
          const at = (deg) => [n(g.x + g.a * Math.cos(deg * rad)), n(g.y - g.b * Math.sin(deg * rad))];
          const [x0, y0] = at(g.start),
            [x1, y1] = at(g.start + g.span);
          // Counter-clockwise on the sheet is SVG's negative sweep.
          out.push(
            `<path d="M${x0} ${y0}A${n(g.a)} ${n(g.b)} 0 ${g.span > 180 ? 1 : 0} 0 ${x1} ${y1}" fill="none" ${stroke()}/>`,
          );
          break;
        }
        case Op.WriteText: {
          const [, x, y, width, height, ascent, text] = c;
          out.push(`<rect x="${x}" y="${y}" width="${width}" height="${height}" fill="${s.brush}"/>`);
          out.push(
            `<text x="${x}" y="${y + ascent}" font-family="${Face}, DejaVu Sans, sans-serif" ` +
              `font-size="${s.pixels}"${s.bold ? ' font-weight="bold"' : ""} xml:space="preserve">${escape(text)}</text>`,
          );
          break;
        }
      }
    }
    out.push("</svg>");
    return out.join("\n");
  }

  // The program's numbers of the operations, by name (dial/command_canvas.h).
  function useOperations(operations) {
    Op = Object.freeze({ ...operations });
  }

  return { textWidth, cell, drawOnCanvas, svgText, useOperations, Face };
})();
