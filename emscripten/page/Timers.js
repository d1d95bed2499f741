// The program's timers, each interval a Tick on the queue (none while the page is hidden), and the
// local wall clock its waits read.
(function (page) {
  'use strict';

  var timers = [null];

  page.createTimer = function () {
    timers.push(null);
    return timers.length - 1;
  };

  page.setTimer = function (id, running, interval) {
    if (timers[id] !== null) clearInterval(timers[id]);
    timers[id] = running ? setInterval(function () {
      if (!page.hidden()) page.push({ kind: page.Event.Tick, target: id });
    }, Math.max(interval, 1)) : null;
  };

  page.stopTimers = function () {
    timers.forEach(function (timer, id) {
      if (timer !== null) clearInterval(timer);
      timers[id] = null;
    });
  };

  page.timeOfDay = function () {
    var now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
  };

  // Minutes east of UTC, `ms` from now.
  page.localOffsetAfter = function (ms) {
    return -new Date(Date.now() + ms).getTimezoneOffset();
  };
})(GapjackPage);
