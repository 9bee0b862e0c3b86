// The game for keyboards and screen readers: what can be pressed on the game's front screen is
// mirrored as real buttons over the canvas (in the order Tab takes them, named by their words),
// and what the game announces (a notice, a visitor) is said through a live region. Focusing a
// mirrored button puts the game's focus ring on its object; pressing it presses the object.
'use strict';

window.wwAccess = (function () {
  const layer = document.getElementById('access-layer');
  const live = document.getElementById('announcer');
  let sent = '';
  let game = null; // { focus(i), press(i), dpr() }

  function place(button, o, dpr) {
    const s = button.style;
    s.left = o.x / dpr + 'px';
    s.top = o.y / dpr + 'px';
    s.width = o.w / dpr + 'px';
    s.height = o.h / dpr + 'px';
  }

  // The front screen's pressable objects, [{name, x, y, w, h, on?, ring?}] in page pixels.
  function objects(json) {
    if (json === sent) return;
    sent = json;
    const list = JSON.parse(json);
    const dpr = game ? game.dpr() : 1;
    const focused = layer.contains(document.activeElement) ? document.activeElement : null;
    while (layer.children.length > list.length) layer.lastElementChild.remove();
    list.forEach((o, i) => {
      let b = layer.children[i];
      if (!b) {
        b = document.createElement('button');
        b.type = 'button';
        b.addEventListener('focus', () => game && game.focus(Number(b.dataset.index)));
        b.addEventListener('click', (e) => { e.preventDefault(); if (game) game.press(Number(b.dataset.index)); });
        layer.appendChild(b);
      }
      b.dataset.index = String(i);
      if (b.textContent !== o.name) b.textContent = o.name;
      if (o.on === undefined) b.removeAttribute('aria-pressed');
      else b.setAttribute('aria-pressed', o.on ? 'true' : 'false');
      place(b, o, dpr);
    });
    // A button that stayed keeps the keyboard's focus; one that went hands it to the button the
    // game's ring is on (a stand-in's first, the button a closed popup came from), else to the page.
    if (focused && (!focused.isConnected || focused === layer)) {
      const ringed = list.findIndex((o) => o.ring);
      if (ringed >= 0) layer.children[ringed].focus({ preventScroll: true });
      else if (!focused.isConnected) layer.focus({ preventScroll: true });
    }
  }

  // The arrows move as Tab and Shift+Tab do.
  layer.addEventListener('keydown', (e) => {
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key];
    if (!step) return;
    const buttons = Array.from(layer.children);
    if (!buttons.length) return;
    const at = buttons.indexOf(document.activeElement);
    const next = at < 0 ? (step > 0 ? 0 : buttons.length - 1) : (at + step + buttons.length) % buttons.length;
    buttons[next].focus();
    e.preventDefault();
  });

  function say(text) {
    // A new node each time, so that the same words twice are said twice.
    const line = document.createElement('p');
    line.textContent = text;
    live.appendChild(line);
    while (live.children.length > 3) live.firstElementChild.remove();
  }

  return { objects, say, attach(calls) { game = calls; } };
})();
