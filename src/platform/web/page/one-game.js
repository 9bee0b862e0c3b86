// One game at a time in this browser: every page of the game shares one saved game, and two
// playing at once would each write back their own copy over the other's. The page holding the Web
// Lock plays; another says the game is open elsewhere and offers "Play here", which asks the
// holder to stop (it saves nothing more and says so) and takes the lock over.
'use strict';

(function () {
  const LOCK = 'wildwend-game';
  const TAKE = 'wildwend-take-over'; // set by a stopped page that reloads to play again
  const ANSWER_MS = 3000; // a holder that does not answer (frozen, closing) is overruled after this
  const GRACE_MS = 1000; // a reload's old page may hold the lock a moment longer
  const locks = navigator.locks;
  const channel = 'BroadcastChannel' in window ? new BroadcastChannel('wildwend') : null;
  let playing = false, stopping = false, handOverAsked = false;
  let waiting = null; // the queued request's AbortController
  let offerTimer = 0;

  if (!locks) { wwPage.play(); return; } // a browser without Web Locks plays as before

  // While this page holds the lock it plays; the lock goes when the returned promise settles.
  function granted() {
    waiting = null;
    clearTimeout(offerTimer);
    playing = true;
    wwPage.play();
    return new Promise((release) => { granted.release = release; });
  }
  function lost(e) {
    // Our own abandoned wait, or a stop already done, need no word.
    if (e && e.name === 'AbortError' && !playing) return;
    if (playing) stoppedHere(); // stolen from a page that did not answer in time
  }

  function wait() {
    waiting = new AbortController();
    offerTimer = setTimeout(offer, GRACE_MS);
    locks.request(LOCK, { signal: waiting.signal }, granted).catch(lost);
  }

  function offer() {
    wwPage.setState('elsewhere');
    wwPage.lasting('Wildwend is open in another tab or window. Play it here instead? The other one stops.',
      'Play here', takeOver);
  }

  async function takeOver() {
    if (waiting) { waiting.abort(); waiting = null; }
    clearTimeout(offerTimer);
    wwPage.setState('taking-over');
    wwPage.lasting('Opening the game here…');
    const held = await locks.query().then((q) => q.held.some((l) => l.name === LOCK)).catch(() => true);
    let done = false;
    const take = () => {
      if (done) return;
      done = true;
      if (channel) channel.removeEventListener('message', answered);
      locks.request(LOCK, { steal: true }, granted).catch(lost);
    };
    const answered = (e) => { if (e.data && e.data.type === 'stopped') take(); };
    if (!held) { take(); return; }
    if (channel) {
      channel.addEventListener('message', answered);
      channel.postMessage({ type: 'hand-over' });
    }
    setTimeout(take, ANSWER_MS);
  }

  // Asked by another page: stop, let what was saved reach the storage, then let the lock go.
  async function handOver() {
    if (stopping) return;
    stopping = true;
    await wwPage.stop();
    stoppedHere();
    if (channel) channel.postMessage({ type: 'stopped' });
    if (granted.release) granted.release();
  }

  function stoppedHere() {
    playing = false;
    wwPage.stop();
    wwPage.setState('handed-over');
    wwPage.lasting('Wildwend is now open in another tab or window. This one has stopped and saves nothing more.',
      'Play here', () => {
        try { sessionStorage.setItem(TAKE, '1'); } catch (e) { /* private */ }
        location.reload(); // this page's game is out of date: start afresh from the saved game
      });
  }

  if (channel) {
    channel.addEventListener('message', (e) => {
      if (!e.data || e.data.type !== 'hand-over' || !playing) return;
      // A game still starting saves as it starts: it hands over once started.
      if (document.body.dataset.game === 'playing') handOver(); else handOverAsked = true;
    });
  }
  window.wwOneGame = { started() { if (handOverAsked) handOver(); } };

  let take = false;
  try { take = sessionStorage.getItem(TAKE) === '1'; sessionStorage.removeItem(TAKE); } catch (e) { /* private */ }
  if (take) takeOver(); else wait();
})();
