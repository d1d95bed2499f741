// What a page should never show, caught in the page itself for a driver whose protocol reports
// neither the console nor uncaught errors (WebDriver classic): an uncaught error or rejection, and
// an error written to the console. The browser's own reports (a file it could not fetch) are not
// seen this way.
(function () {
  'use strict';
  var problems = [];
  window.gapjackProblems = problems;
  window.addEventListener('error', function (e) {
    problems.push(String(e.error || e.message));
  });
  // Unless the page handled it, as seen a task later, once every listener has had the event (a
  // promise's reaction would run between two listeners).
  var later = new MessageChannel();
  var rejections = [];
  later.port1.onmessage = function () {
    var e = rejections.shift();
    if (!e.defaultPrevented) problems.push('Uncaught (in promise) ' + String(e.reason));
  };
  window.addEventListener('unhandledrejection', function (e) {
    rejections.push(e);
    later.port2.postMessage(0);
  });
  var consoleError = console.error;
  console.error = function () {
    problems.push('console error: ' + Array.prototype.map.call(arguments, String).join(' '));
    return consoleError.apply(console, arguments);
  };
})();
