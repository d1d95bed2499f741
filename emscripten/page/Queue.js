// The queue between the page and the program. The page's handlers never call the program: they put
// an event on the queue and wake the program's wait; the program takes the events off in its one
// dispatch (WebFrontEnd.h), each written into its PageEvent. What the browser must be told at once,
// whether to keep a key from the focused element, the handlers read from what the program
// published last (Keys.js).
//
// GapjackPage is the one object of the page: the program's calls (PageCalls.h) reach it, and each
// file of the page adds its part to it, in the order the build loads them (CMakeLists.txt).
var GapjackPage = (function () {
  'use strict';

  var events = [];
  var wake = null;
  var waitTimer = null; // the time limit of the wait in progress

  var page = {
    // The event kinds and modifier bits as the program numbers them.
    Event: GapjackFacts.Event,
    Modifier: GapjackFacts.Modifier,
    // The game has ended (Quit, a fault): the page reports nothing more.
    ended: false,

    // While the page is hidden the game stands still: a wait outlasts its time and the timers'
    // ticks are dropped, so a deal goes on where it stood once the page shows again (Windows.js
    // tells the program then), and a hidden page costs no CPU.
    hidden: function () { return document.visibilityState === 'hidden'; },

    push: function (event) {
      events.push({ kind: event.kind, target: event.target || 0, key: event.key || 0, flags: event.flags || 0,
                    x: event.x || 0, y: event.y || 0, value: event.value || 0 });
      if (wake) {
        var woken = wake;
        wake = null;
        woken();
      }
    },

    // The program's calls.
    nextEvent: function (into) {
      var event = events.shift();
      if (!event) return false;
      page.writeStructure(into, GapjackFacts.EventLayout, event);
      return true;
    },
    // Resolves in a task of its own: a message to the page itself, which a hidden page does not
    // hold back as it does a timer.
    yieldToBrowser: function () {
      return new Promise(function (resolve) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function () {
          channel.port1.close();
          resolve();
        };
        channel.port2.postMessage(null);
      });
    },
    // Resolves on the next event, or after `ms` (never for a negative one, nor while hidden).
    wait: function (ms) {
      if (events.length) return Promise.resolve();
      return new Promise(function (resolve) {
        waitTimer = ms >= 0 && !page.hidden()
          ? setTimeout(function () { waitTimer = null; wake = null; resolve(); }, ms) : null;
        wake = function () {
          if (waitTimer !== null) clearTimeout(waitTimer);
          waitTimer = null;
          resolve();
        };
      });
    },
  };

  document.addEventListener('visibilitychange', function () {
    if (page.hidden() && waitTimer !== null) {
      clearTimeout(waitTimer);
      waitTimer = null;
    }
  });

  return page;
})();
