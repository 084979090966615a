// Plays the puzzle this page carries: the board, painting by pointer and keyboard, undo, the
// check against the answer, progress kept in the browser, and the page in two languages.
// Everything here is built with DOM calls and textContent: no text from the puzzle is ever
// read as markup.
"use strict";

(() => {
  const EMPTY = -2; // not painted yet
  const BLANK = -1; // marked blank (a dot)
  const LONG_PRESS_MS = 500;
  const ZOOM_STEPS = [8, 10, 12, 14, 16, 20, 24, 28, 32, 40];

  const TEXTS = {
    ja: {
      otherLanguage: "English",
      otherLanguageLabel: "Switch the page to English",
      untitled: "パズル",
      palette: "色",
      blank: "空白",
      empty: "未確定",
      wrong: "まちがい",
      colorNumber: (n) => `色 ${n}`,
      cell: (row, column, what) => `${row} 行 ${column} 列: ${what}`,
      columnClues: (column, clues) => `${column} 列のヒント: ${clues || "なし"}`,
      rowClues: (row, clues) => `${row} 行のヒント: ${clues || "なし"}`,
      clue: (length, name) => (name ? `${name} ${length}` : `${length}`),
      board: "盤面",
      undo: "1つ戻す",
      redo: "1つ進める",
      check: "チェック",
      show: "答えを見る",
      restart: "やり直し",
      zoomIn: "拡大",
      zoomOut: "縮小",
      legend: "色の名前",
      ok: "OK",
      cancel: "キャンセル",
      confirmShow: "答えを表示しますか？ 塗ったマスは答えで置き換えられます。",
      confirmRestart: "最初からやり直しますか？ 塗ったマスはすべて消えます。",
      mistakes: (n) => `まちがいが ${n} マスあります。`,
      noMistakes: "今のところまちがいはありません。",
      shown: "答えを表示しました。",
      solved: (time) => `完成です！ かかった時間: ${time}`,
      time: (h, m, s) => (h ? `${h} 時間 ` : "") + (h || m ? `${m} 分 ` : "") + `${s} 秒`,
      help: "クリックかタップで塗り、ドラッグで続けて塗ります。右クリックか長押しで空白。"
        + "矢印キーで移動、スペースで塗り、数字で色を選びます。",
    },
    en: {
      otherLanguage: "日本語",
      otherLanguageLabel: "ページを日本語で表示する",
      untitled: "Puzzle",
      palette: "Colours",
      blank: "blank",
      empty: "empty",
      wrong: "wrong",
      colorNumber: (n) => `colour ${n}`,
      cell: (row, column, what) => `row ${row}, column ${column}: ${what}`,
      columnClues: (column, clues) => `column ${column} clues: ${clues || "none"}`,
      rowClues: (row, clues) => `row ${row} clues: ${clues || "none"}`,
      clue: (length, name) => (name ? `${length} ${name}` : `${length}`),
      board: "Board",
      undo: "Undo",
      redo: "Redo",
      check: "Check",
      show: "Show answer",
      restart: "Start over",
      zoomIn: "Zoom in",
      zoomOut: "Zoom out",
      legend: "Colour names",
      ok: "OK",
      cancel: "Cancel",
      confirmShow: "Show the answer? It replaces the cells you have painted.",
      confirmRestart: "Start over? Every cell you have painted will be cleared.",
      mistakes: (n) => (n === 1 ? "1 cell is wrong." : `${n} cells are wrong.`),
      noMistakes: "No mistakes so far.",
      shown: "This is the answer.",
      solved: (time) => `Solved! Time taken: ${time}`,
      time: (h, m, s) => (h ? `${h} h ` : "") + (h || m ? `${m} min ` : "") + `${s} s`,
      help: "Click or tap to paint, drag to paint a run; right-click or long-press for blank. "
        + "Arrow keys move, Space paints, digits choose a colour.",
    },
  };

  const data = JSON.parse(document.getElementById("puzzle").textContent);
  const width = data.width;
  const height = data.height;
  const lines = data.columns.concat(data.rows); // columns first, as the answer's key has them
  const answer = decodeAnswer();
  const storageKey = `kelmora:${data.id}`;

  let language = data.lang === "en" ? "en" : "ja";
  let tool = data.colors.length ? 0 : BLANK; // what a click paints
  const cells = new Array(width * height).fill(EMPTY);
  const wrong = new Set(); // cells the last check found wrong
  let undoStack = [];
  let redoStack = [];
  let spentMs = 0; // time spent on the puzzle before `since`
  let since = performance.now();
  let solvedMs = null;
  let shown = false;
  let focusIndex = 0;
  let stroke = null;

  const el = {};
  const cellEls = [];
  const clueEls = []; // by line, columns first

  // --- the answer ---------------------------------------------------------------------------

  function hashText(text) {
    let hash = 2166136261;
    for (let i = 0; i < text.length; i++) {
      hash ^= text.charCodeAt(i) & 0xff;
      hash = Math.imul(hash, 16777619) >>> 0;
    }
    return hash;
  }

  function clueKeyText() {
    return lines
      .map((line) => line.map(([length, color]) => `${length}.${color}`).join(","))
      .join("/");
  }

  function decodeAnswer() {
    const raw = atob(data.answer);
    let state = hashText(clueKeyText()) | 0 || 0x9e3779b9 | 0;
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; i++) {
      state ^= state << 13;
      state ^= state >>> 17;
      state ^= state << 5;
      bytes[i] = raw.charCodeAt(i) ^ (state & 0xff);
    }
    const wide = data.colors.length > 255;
    const out = new Array(width * height);
    for (let i = 0; i < out.length; i++) {
      const value = wide ? bytes[2 * i] | (bytes[2 * i + 1] << 8) : bytes[i];
      out[i] = value - 1; // 0 is blank
    }
    return out;
  }

  // --- helpers ------------------------------------------------------------------------------

  const t = () => TEXTS[language];

  function make(tag, className, parent) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (parent) parent.appendChild(node);
    return node;
  }

  function colorName(color) {
    if (data.names[color]) return data.names[color];
    return language === "en" ? data.words[color] : t().colorNumber(color + 1);
  }

  function valueName(value) {
    if (value === EMPTY) return t().empty;
    if (value === BLANK) return t().blank;
    return colorName(value);
  }

  // A clue or swatch in its colour: plain numbers for black, a frame for colours near white.
  function paintSwatch(node, color) {
    if (data.inks[color]) {
      node.style.background = data.colors[color];
      node.style.color = data.inks[color];
    }
    node.classList.toggle("pale", data.pale[color] === 1);
  }

  const filled = (value) => (value >= 0 ? value : BLANK);

  // --- storage ------------------------------------------------------------------------------

  function elapsedMs() {
    return spentMs + (performance.now() - since);
  }

  function save() {
    const now = performance.now();
    spentMs += now - since;
    since = now;
    const record = {
      cells: cells.map((v) => String.fromCharCode(v + 50)).join(""),
      spent: Math.round(spentMs),
      solved: solvedMs,
      shown,
      lang: language,
    };
    try {
      localStorage.setItem(storageKey, JSON.stringify(record));
    } catch (e) {
      // Storage may be off or full: the puzzle still plays, it is just not kept.
    }
  }

  function load() {
    let record = null;
    try {
      record = JSON.parse(localStorage.getItem(storageKey) || "null");
    } catch (e) {
      record = null;
    }
    if (!record || typeof record !== "object") return;
    if (record.lang === "ja" || record.lang === "en") language = record.lang;
    if (typeof record.cells === "string" && record.cells.length === cells.length) {
      for (let i = 0; i < cells.length; i++) {
        const value = record.cells.charCodeAt(i) - 50;
        cells[i] = value >= EMPTY && value < data.colors.length ? value : EMPTY;
      }
    }
    if (Number.isFinite(record.spent) && record.spent >= 0) spentMs = record.spent;
    if (Number.isFinite(record.solved)) solvedMs = record.solved;
    shown = record.shown === true;
  }

  // --- building the page --------------------------------------------------------------------

  function build() {
    document.body.textContent = "";
    const header = make("header", "top", document.body);
    el.title = make("h1", "title", header);
    el.credits = make("p", "credits", header);
    el.language = make("button", "language", header);
    el.language.type = "button";
    el.language.addEventListener("click", () => {
      language = language === "ja" ? "en" : "ja";
      applyTexts();
      save();
    });

    const main = make("main", "", document.body);
    el.palette = make("div", "palette", main);
    el.palette.setAttribute("role", "radiogroup");
    el.tools = [];
    const addTool = (value) => {
      const button = make("button", "tool", el.palette);
      button.type = "button";
      button.setAttribute("role", "radio");
      const swatch = make("span", "swatch", button);
      if (value === BLANK) swatch.classList.add("dot");
      else {
        swatch.style.background = data.colors[value];
        swatch.classList.toggle("pale", data.pale[value] === 1);
      }
      const key = value + 1;
      if (key <= 9) make("span", "key", button).textContent = String(key);
      button.addEventListener("click", () => chooseTool(value));
      el.tools.push({ value, button });
    };
    data.colors.forEach((_, color) => addTool(color));
    addTool(BLANK);

    const actions = make("div", "actions", main);
    const addAction = (name, handler) => {
      const button = make("button", `action ${name}`, actions);
      button.type = "button";
      button.addEventListener("click", handler);
      el[name] = button;
    };
    addAction("undo", undo);
    addAction("redo", redo);
    addAction("check", check);
    addAction("show", () => confirmThen("confirmShow", showAnswer));
    addAction("restart", () => confirmThen("confirmRestart", restart));
    addAction("zoomOut", () => zoom(-1));
    addAction("zoomIn", () => zoom(1));
    el.zoomOut.textContent = "−";
    el.zoomIn.textContent = "+";

    el.status = make("p", "status", main);
    el.status.setAttribute("role", "status");
    el.status.setAttribute("aria-live", "polite");

    el.scroller = make("div", "scroller", main);
    buildBoard(el.scroller);

    el.legend = make("section", "legend", main);
    el.legendTitle = make("h2", "", el.legend);
    const list = make("ul", "", el.legend);
    data.colors.forEach((color, k) => {
      if (!data.names[k]) return;
      const item = make("li", "", list);
      const swatch = make("span", "swatch", item);
      swatch.style.background = color;
      swatch.classList.toggle("pale", data.pale[k] === 1);
      make("span", "", item).textContent = data.names[k];
    });
    el.legend.hidden = list.childElementCount === 0;

    el.help = make("p", "help", main);

    el.dialog = make("dialog", "confirm", document.body);
    el.dialogText = make("p", "", el.dialog);
    const buttons = make("div", "buttons", el.dialog);
    el.dialogOk = make("button", "ok", buttons);
    el.dialogCancel = make("button", "cancel", buttons);
    el.dialogOk.type = el.dialogCancel.type = "button";
    el.dialogCancel.addEventListener("click", () => el.dialog.close());
  }

  function buildBoard(parent) {
    const clueRows = Math.max(1, ...data.columns.map((line) => line.length));
    const clueColumns = Math.max(1, ...data.rows.map((line) => line.length));
    const board = make("div", "board", parent);
    board.setAttribute("role", "grid");
    board.style.setProperty("--clue-rows", clueRows);
    board.style.setProperty("--clue-columns", clueColumns);
    board.style.gridTemplateColumns = `auto repeat(${width}, var(--cell))`;
    el.board = board;

    const head = make("div", "row", board);
    head.setAttribute("role", "row");
    const corner = make("div", "corner", head);
    corner.setAttribute("role", "columnheader");
    for (let x = 0; x < width; x++) {
      const clues = make("div", "clues column", head);
      clues.setAttribute("role", "columnheader");
      clues.dataset.x = x;
      if (x % 5 === 4 || x === width - 1) clues.classList.add("x5");
      fillClues(clues, data.columns[x]);
      clueEls.push(clues);
    }
    const rowClues = [];
    for (let y = 0; y < height; y++) {
      const row = make("div", "row", board);
      row.setAttribute("role", "row");
      const clues = make("div", "clues line", row);
      clues.setAttribute("role", "rowheader");
      clues.dataset.y = y;
      if (y % 5 === 4 || y === height - 1) clues.classList.add("y5");
      fillClues(clues, data.rows[y]);
      rowClues.push(clues);
      for (let x = 0; x < width; x++) {
        const cell = make("div", "cell", row);
        cell.setAttribute("role", "gridcell");
        cell.dataset.i = y * width + x;
        if (x % 5 === 4 || x === width - 1) cell.classList.add("x5");
        if (y % 5 === 4 || y === height - 1) cell.classList.add("y5");
        cellEls.push(cell);
      }
    }
    clueEls.push(...rowClues);

    board.addEventListener("pointerdown", pointerDown);
    board.addEventListener("pointermove", pointerMove);
    board.addEventListener("pointerup", pointerUp);
    board.addEventListener("pointercancel", pointerUp);
    board.addEventListener("lostpointercapture", pointerUp);
    board.addEventListener("contextmenu", (event) => {
      if (event.target.classList.contains("cell")) event.preventDefault();
    });
    board.addEventListener("keydown", boardKey);
  }

  function fillClues(node, line) {
    for (const [length, color] of line) {
      const number = make("span", "n", node);
      number.textContent = String(length);
      number.dataset.c = color;
      if (length >= 100) number.classList.add("wide");
      paintSwatch(number, color);
    }
  }

  // Every text of the page in the current language.
  function applyTexts() {
    const texts = t();
    document.documentElement.lang = language;
    const title = data.title || texts.untitled;
    document.title = title;
    el.title.textContent = title;
    el.credits.textContent = [data.author, data.copyright].filter(Boolean).join(" · ");
    el.credits.hidden = !el.credits.textContent;
    el.language.textContent = texts.otherLanguage;
    el.language.setAttribute("aria-label", texts.otherLanguageLabel);
    el.language.lang = language === "ja" ? "en" : "ja";
    el.palette.setAttribute("aria-label", texts.palette);
    for (const { value, button } of el.tools) {
      button.setAttribute("aria-label", valueName(value));
      button.title = valueName(value);
    }
    for (const name of ["undo", "redo", "check", "show", "restart"]) el[name].textContent = texts[name];
    for (const name of ["zoomIn", "zoomOut"]) {
      el[name].setAttribute("aria-label", texts[name]);
      el[name].title = texts[name];
    }
    el.board.setAttribute("aria-label", texts.board);
    el.legendTitle.textContent = texts.legend;
    el.help.textContent = texts.help;
    el.dialogOk.textContent = texts.ok;
    el.dialogCancel.textContent = texts.cancel;
    lines.forEach((line, index) => {
      const words = line.map(([length, color]) =>
        texts.clue(length, data.colors.length > 1 ? colorName(color) : ""));
      const label = index < width
        ? texts.columnClues(index + 1, words.join(", "))
        : texts.rowClues(index - width + 1, words.join(", "));
      clueEls[index].setAttribute("aria-label", label);
    });
    for (let i = 0; i < cells.length; i++) labelCell(i);
    showTool();
    showProgress();
  }

  // --- drawing the state --------------------------------------------------------------------

  function labelCell(i) {
    const texts = t();
    let what = valueName(cells[i]);
    if (wrong.has(i)) what += language === "en" ? `, ${texts.wrong}` : `、${texts.wrong}`;
    cellEls[i].setAttribute("aria-label",
      texts.cell(Math.floor(i / width) + 1, (i % width) + 1, what));
  }

  function drawCell(i) {
    const node = cellEls[i];
    const value = cells[i];
    node.style.backgroundColor = value >= 0 ? data.colors[value] : "";
    node.classList.toggle("dot", value === BLANK);
    node.classList.toggle("pale", value >= 0 && data.pale[value] === 1);
    node.classList.toggle("wrong", wrong.has(i));
    labelCell(i);
  }

  function lineCells(line) {
    const out = [];
    if (line < width) for (let y = 0; y < height; y++) out.push(y * width + line);
    else for (let x = 0; x < width; x++) out.push((line - width) * width + x);
    return out;
  }

  // A line agrees when its painted runs are its clues, in order and colour.
  function lineAgrees(line) {
    const clues = lines[line];
    let k = 0;
    let run = 0;
    let runColor = BLANK;
    const close = () => {
      if (run === 0) return true;
      const clue = clues[k++];
      return clue !== undefined && clue[0] === run && clue[1] === runColor;
    };
    for (const i of lineCells(line)) {
      const value = filled(cells[i]);
      if (value !== runColor) {
        if (!close()) return false;
        run = 0;
        runColor = value;
      }
      if (value >= 0) run++;
    }
    return close() && k === clues.length;
  }

  function refreshLines(indexes) {
    const touched = new Set();
    for (const i of indexes) {
      touched.add(i % width);
      touched.add(width + Math.floor(i / width));
    }
    for (const line of touched) clueEls[line].classList.toggle("done", lineAgrees(line));
  }

  function isSolved() {
    for (let i = 0; i < cells.length; i++) if (filled(cells[i]) !== filled(answer[i])) return false;
    return cells.length > 0;
  }

  function formatTime(ms) {
    const total = Math.max(0, Math.round(ms / 1000));
    return t().time(Math.floor(total / 3600), Math.floor(total / 60) % 60, total % 60);
  }

  function showProgress() {
    const solvedNow = isSolved();
    el.board.classList.toggle("solved", solvedNow);
    if (shown && solvedNow) setStatus(t().shown, "");
    else if (solvedNow && solvedMs !== null) setStatus(t().solved(formatTime(solvedMs)), "finished");
    else if (el.status.classList.contains("finished")) setStatus("", "");
  }

  function setStatus(text, kind) {
    el.status.textContent = text;
    el.status.className = `status ${kind}`;
  }

  function showTool() {
    for (const { value, button } of el.tools) button.setAttribute("aria-checked", String(value === tool));
  }

  function chooseTool(value) {
    tool = value;
    showTool();
  }

  // --- changes and history ------------------------------------------------------------------

  // Sets cells without recording anything; returns the indexes that changed.
  function setCells(changes) {
    const changed = [];
    for (const [i, value] of changes) {
      if (cells[i] === value) continue;
      cells[i] = value;
      wrong.delete(i);
      drawCell(i);
      changed.push(i);
    }
    return changed;
  }

  function afterChange(changed) {
    refreshLines(changed);
    if (!shown && solvedMs === null && isSolved()) solvedMs = Math.round(elapsedMs());
    if (el.status.classList.contains("checked")) setStatus("", "");
    showProgress();
    save();
  }

  // Records a finished edit, a list of [cell, before, after], as one step of the history.
  function record(edit) {
    const real = edit.filter(([, before, after]) => before !== after);
    if (!real.length) return;
    undoStack.push(real);
    redoStack = [];
    afterChange(real.map(([i]) => i));
  }

  function undo() {
    const edit = undoStack.pop();
    if (!edit) return;
    redoStack.push(edit);
    afterChange(setCells(edit.map(([i, before]) => [i, before])));
  }

  function redo() {
    const edit = redoStack.pop();
    if (!edit) return;
    undoStack.push(edit);
    afterChange(setCells(edit.map(([i, , after]) => [i, after])));
  }

  function paintOne(i, value) {
    const before = cells[i];
    const after = before === value ? EMPTY : value;
    setCells([[i, after]]);
    record([[i, before, after]]);
  }

  // --- pointer ------------------------------------------------------------------------------

  function cellAt(event) {
    const origin = cellEls[0].getBoundingClientRect();
    const last = cellEls[cellEls.length - 1].getBoundingClientRect();
    const pitchX = (last.right - origin.left) / width;
    const pitchY = (last.bottom - origin.top) / height;
    const x = Math.min(width - 1, Math.max(0, Math.floor((event.clientX - origin.left) / pitchX)));
    const y = Math.min(height - 1, Math.max(0, Math.floor((event.clientY - origin.top) / pitchY)));
    return { x, y };
  }

  function pointerDown(event) {
    const target = event.target;
    if (!target.classList.contains("cell") || stroke) return;
    if (event.pointerType === "mouse" && event.button !== 0 && event.button !== 2) return;
    event.preventDefault();
    const i = Number(target.dataset.i);
    moveFocus(i, false);
    const blank = event.pointerType === "mouse" && event.button === 2;
    const value = blank ? BLANK : tool;
    stroke = {
      pointer: event.pointerId,
      x: i % width,
      y: Math.floor(i / width),
      value: cells[i] === value ? EMPTY : value,
      axis: null,
      end: 0,
      before: new Map(),
      timer: 0,
    };
    el.board.setPointerCapture(event.pointerId);
    if (event.pointerType !== "mouse") {
      stroke.timer = setTimeout(() => {
        if (!stroke || stroke.axis) return;
        stroke.value = stroke.before.get(i) === BLANK ? EMPTY : BLANK;
        paintRun();
      }, LONG_PRESS_MS);
    }
    paintRun();
  }

  function pointerMove(event) {
    if (!stroke || event.pointerId !== stroke.pointer) return;
    const { x, y } = cellAt(event);
    if (!stroke.axis) {
      if (x === stroke.x && y === stroke.y) return;
      stroke.axis = Math.abs(x - stroke.x) >= Math.abs(y - stroke.y) ? "row" : "column";
    }
    const end = stroke.axis === "row" ? x - stroke.x : y - stroke.y;
    if (end === stroke.end) return;
    stroke.end = end;
    paintRun();
  }

  // Paints the run from the stroke's first cell to its end, and gives back the cells the
  // stroke covered before but no longer does.
  function paintRun() {
    const run = new Set();
    const step = Math.sign(stroke.end);
    for (let d = 0; ; d += step) {
      const x = stroke.axis === "row" ? stroke.x + d : stroke.x;
      const y = stroke.axis === "column" ? stroke.y + d : stroke.y;
      run.add(y * width + x);
      if (d === stroke.end) break;
    }
    const changes = [];
    for (const [i, before] of stroke.before) if (!run.has(i)) changes.push([i, before]);
    for (const i of run) {
      if (!stroke.before.has(i)) stroke.before.set(i, cells[i]);
      changes.push([i, stroke.value]);
    }
    setCells(changes);
  }

  function pointerUp(event) {
    if (!stroke || event.pointerId !== stroke.pointer) return;
    clearTimeout(stroke.timer);
    const done = stroke;
    stroke = null;
    if (el.board.hasPointerCapture(event.pointerId)) el.board.releasePointerCapture(event.pointerId);
    record([...done.before].map(([i, before]) => [i, before, cells[i]]));
  }

  // --- keyboard -----------------------------------------------------------------------------

  function moveFocus(i, focus) {
    if (!cellEls.length) return;
    cellEls[focusIndex].tabIndex = -1;
    focusIndex = i;
    cellEls[i].tabIndex = 0;
    if (focus) cellEls[i].focus();
  }

  function boardKey(event) {
    if (!event.target.classList.contains("cell") || event.ctrlKey || event.metaKey || event.altKey)
      return;
    const x = focusIndex % width;
    const y = Math.floor(focusIndex / width);
    const moves = {
      ArrowLeft: [x - 1, y],
      ArrowRight: [x + 1, y],
      ArrowUp: [x, y - 1],
      ArrowDown: [x, y + 1],
      Home: [0, y],
      End: [width - 1, y],
    };
    if (moves[event.key]) {
      const [nx, ny] = moves[event.key];
      if (nx >= 0 && nx < width && ny >= 0 && ny < height) moveFocus(ny * width + nx, true);
    } else if (event.key === " " || event.key === "Enter") {
      paintOne(focusIndex, tool);
    } else if (event.key === "Delete" || event.key === "Backspace") {
      const before = cells[focusIndex];
      setCells([[focusIndex, EMPTY]]);
      record([[focusIndex, before, EMPTY]]);
    } else {
      return;
    }
    event.preventDefault();
  }

  function pageKey(event) {
    if (el.dialog.open) return;
    const key = event.key.toLowerCase();
    if ((event.ctrlKey || event.metaKey) && !event.altKey) {
      if (key === "z" && !event.shiftKey) undo();
      else if (key === "y" || (key === "z" && event.shiftKey)) redo();
      else return;
      event.preventDefault();
      return;
    }
    if (event.altKey || !/^[0-9]$/.test(event.key)) return;
    const value = Number(event.key) - 1;
    if (value === BLANK || value < data.colors.length) {
      chooseTool(value);
      event.preventDefault();
    }
  }

  // --- help while solving -------------------------------------------------------------------

  function check() {
    const before = [...wrong];
    wrong.clear();
    for (let i = 0; i < cells.length; i++) {
      if (cells[i] !== EMPTY && filled(cells[i]) !== filled(answer[i])) wrong.add(i);
    }
    for (const i of new Set([...before, ...wrong])) drawCell(i);
    setStatus(wrong.size ? t().mistakes(wrong.size) : t().noMistakes, "checked");
  }

  function confirmThen(textName, action) {
    el.dialogText.textContent = t()[textName];
    el.dialogOk.onclick = () => {
      el.dialog.close();
      action();
    };
    el.dialog.showModal();
    el.dialogCancel.focus();
  }

  function showAnswer() {
    const edit = [];
    for (let i = 0; i < cells.length; i++) {
      edit.push([i, cells[i], answer[i] >= 0 ? answer[i] : BLANK]);
    }
    shown = true;
    setCells(edit.map(([i, , after]) => [i, after]));
    record(edit);
    showProgress();
  }

  function restart() {
    const all = cells.map((_, i) => [i, EMPTY]);
    wrong.clear();
    setCells(all);
    undoStack = [];
    redoStack = [];
    spentMs = 0;
    since = performance.now();
    solvedMs = null;
    shown = false;
    setStatus("", "");
    refreshLines(cells.map((_, i) => i));
    showProgress();
    save();
  }

  // --- size ---------------------------------------------------------------------------------

  let zoomStep = 0;

  function setZoom(step) {
    zoomStep = Math.max(0, Math.min(ZOOM_STEPS.length - 1, step));
    document.documentElement.style.setProperty("--cell", `${ZOOM_STEPS[zoomStep]}px`);
    el.zoomOut.disabled = zoomStep === 0;
    el.zoomIn.disabled = zoomStep === ZOOM_STEPS.length - 1;
  }

  function zoom(direction) {
    setZoom(zoomStep + direction);
  }

  // The largest cell, up to 28 pixels, with which the whole board fits the window's width.
  function fitZoom() {
    const clueColumns = Math.max(1, ...data.rows.map((line) => line.length));
    const room = Math.max(100, document.documentElement.clientWidth - 24);
    let step = ZOOM_STEPS.indexOf(28);
    while (step > 0 && ZOOM_STEPS[step] * (width + clueColumns) > room) step--;
    setZoom(step);
  }

  // --- start --------------------------------------------------------------------------------

  load();
  build();
  fitZoom();
  cells.forEach((_, i) => drawCell(i));
  moveFocus(0, false);
  refreshLines(cells.map((_, i) => i));
  applyTexts();
  document.addEventListener("keydown", pageKey);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") save();
  });
})();
