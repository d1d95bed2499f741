// The page's time as the tests own it, put before every other script of the page by the tests'
// servers: Date, performance.now, the timers and the animation frames stand still until the test
// moves them on (gapjackTestClock.runFor), so a game's quarter-second waits are never slept through
// and every engine's tests step through the same moments. The same in every browser, where only a
// few drivers have a clock of their own.
(function () {
  'use strict';
  var RealDate = Date;
  var realPerformanceNow = performance.now.bind(performance);
  var channel = new MessageChannel();
  var realTasks = [];
  channel.port1.onmessage = function () { realTasks.shift()(); };
  // One task of the browser's own: what a timer's callback began (a promise, the program's resumed
  // wait) runs before the next timer fires, as between real timers.
  function realTask() {
    return new Promise(function (resolve) {
      realTasks.push(resolve);
      channel.port2.postMessage(0);
    });
  }

  var now = new RealDate(2024, 4, 4, 12, 0, 1).getTime();
  var origin = now;
  var timers = new Map();
  var lastId = 0;

  function schedule(callback, delay, args, every) {
    var id = ++lastId;
    if (typeof callback !== 'function') return id;
    var wait = Math.max(0, Number(delay) || 0);
    timers.set(id, { callback: callback, args: args, at: now + wait, every: every ? Math.max(1, wait) : 0 });
    return id;
  }
  function cancel(id) { timers.delete(id); }

  window.setTimeout = function (callback, delay) {
    return schedule(callback, delay, Array.prototype.slice.call(arguments, 2), false);
  };
  window.setInterval = function (callback, delay) {
    return schedule(callback, delay, Array.prototype.slice.call(arguments, 2), true);
  };
  window.clearTimeout = cancel;
  window.clearInterval = cancel;
  // A frame every 16 ms of the test's time, as a 60 Hz screen would.
  window.requestAnimationFrame = function (callback) {
    return schedule(function () { callback(now - origin); }, 16, [], false);
  };
  window.cancelAnimationFrame = cancel;

  function FixedDate() {
    if (!(this instanceof FixedDate)) return new RealDate(now).toString();
    var args = Array.prototype.slice.call(arguments);
    return args.length ? new (Function.prototype.bind.apply(RealDate, [null].concat(args)))() : new RealDate(now);
  }
  FixedDate.prototype = RealDate.prototype;
  FixedDate.now = function () { return now; };
  FixedDate.parse = RealDate.parse;
  FixedDate.UTC = RealDate.UTC;
  window.Date = FixedDate;
  performance.now = function () { return now - origin; };

  function next(until) {
    var first = null;
    timers.forEach(function (timer, id) {
      if (timer.at <= until && (!first || timer.at < first.timer.at || (timer.at === first.timer.at && id < first.id)))
        first = { id: id, timer: timer };
    });
    return first;
  }

  window.gapjackTestClock = {
    // Moves the time on by `ms`, firing each timer that falls due in order, at its time.
    runFor: async function (ms) {
      var until = now + ms;
      for (var due = next(until); due; due = next(until)) {
        now = Math.max(now, due.timer.at);
        if (due.timer.every) due.timer.at += due.timer.every;
        else timers.delete(due.id);
        try {
          due.timer.callback.apply(window, due.timer.args);
        } catch (error) {
          // As a real timer's: reported as uncaught, and the clock goes on.
          if (typeof reportError === 'function') reportError(error);
          else realTask().then(function () { throw error; });
        }
        await realTask();
      }
      now = until;
      await realTask();
    },
    realNow: realPerformanceNow,
  };
})();
