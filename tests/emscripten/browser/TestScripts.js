// The tests' own scripts, put first into the page's <head> by the servers the tests play it from:
// the test clock, the catcher of a page's problems, and any a test adds (a browser without
// WebAssembly, say). A script element of the page's own, so every engine runs it before the page's.
'use strict';

const fs = require('fs');
const path = require('path');

const InPage = ['TestClock.js', 'ProblemCatcher.js'].map((file) => fs.readFileSync(path.join(__dirname, 'inpage', file), 'utf8'));

// `extra`: sources of functions, each run after the test's own scripts.
function withTestScripts(html, extra = []) {
  const scripts = [...InPage, ...extra.map((source) => `(${source})();`)]
    .map((source) => `<script>${source}</script>`).join('\n');
  const head = html.indexOf('<head>');
  if (head < 0) throw new Error('the page has no <head> to put the test scripts in');
  return html.slice(0, head + 6) + '\n' + scripts + html.slice(head + 6);
}

module.exports = { withTestScripts };
