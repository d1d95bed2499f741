// Debian's WebKitGTK (the engine of Safari): its WebKitWebDriver driving MiniBrowser started with
// --automation, over W3C WebDriver classic, by the protocol's own HTTP calls from node (a handful
// of calls, no client library to keep). It needs a display: the tests run under Xvfb. What would
// leave 127.0.0.1 goes to a proxy that refuses and records it (RefusingProxy.js). The protocol
// reports no console: uncaught errors and the console's errors are caught in the page
// (inpage/ProblemCatcher.js), the browser's own reports not at all.
'use strict';

const { decodePng, copy } = require('../PictureMatch.js');
const { shownBox } = require('../inpage/ShownBox.js');
const { spawn } = require('child_process');
const net = require('net');
const { RefusingProxy } = require('./RefusingProxy.js');

const MiniBrowser = process.env.GAPJACK_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const Viewport = { width: 640, height: 480 };
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// WebDriver's code points for Playwright's key names, which the scenarios use; a letter or a
// character stands for itself.
const Keys = {
  Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Escape: '\uE00C', Space: ' ',
  PageUp: '\uE00E', PageDown: '\uE00F', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', Equal: '=', Minus: '-', Backquote: '`',
};
function keyValue(name) {
  if (Keys[name]) return Keys[name];
  const f = /^F([0-9]+)$/.exec(name);
  if (f) return String.fromCharCode(0xE031 + Number(f[1]) - 1);
  const digit = /^Digit([0-9])$/.exec(name);
  if (digit) return digit[1];
  const letter = /^Key([A-Z])$/.exec(name);
  if (letter) return letter[1].toLowerCase();
  if (name.length === 1) return name;
  throw new Error(`no WebDriver key for ${name}`);
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

class Session {
  constructor(port) { this.base = `http://127.0.0.1:${port}`; }

  async call(method, path, body) {
    const response = await fetch(`${this.base}${path.replace('{session}', `session/${this.id}`)}`, {
      method, headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  }
}

class Tab {
  // `earlier`: the windows open before this one, which are no tabs of its own.
  constructor(browser, handle, earlier = []) {
    Object.assign(this, { browser, handle, earlier: new Set(earlier), problems: [], strays: browser.proxy.asked.length });
  }
  // The page given another size, as a window resized.
  resize(viewport) { return this.call('POST', '/{session}/window/rect', this.browser.windowFor(viewport)); }


  get session() { return this.browser.session; }

  // A command to this tab's window (or another's), which the session is put on first.
  async call(method, path, body, handle = this.handle) {
    await this.browser.switchTo(handle);
    return this.session.call(method, path, body);
  }

  async goto(address) {
    await this.harvest();
    await this.call('POST', '/{session}/url', { url: address });
  }

  // WebDriver's click waits for the navigation it starts; the load is waited for besides.
  async navigatedBy(act) {
    await this.harvest();
    await act();
    await this.untilLoaded();
  }

  async reload() {
    await this.harvest();
    await this.call('POST', '/{session}/refresh', {});
  }

  // Polled with short synchronous scripts: an asynchronous one sent while the page goes makes
  // WebKitWebDriver end the session.
  async untilLoaded() {
    await pause(200);
    for (const end = Date.now() + 30000; Date.now() < end; await pause(50)) {
      try {
        if (await this.call('POST', '/{session}/execute/sync', { script: 'return document.readyState === "complete" && !!window.gapjackProblems', args: [] })) return;
      } catch (error) {
        // The page between two documents.
      }
    }
  }

  url() { return this.call('GET', '/{session}/url'); }

  // `fn` run in the page with `arg`; a promise it returns is awaited there.
  async evaluate(fn, arg, handle = this.handle) {
    const script = `const done = arguments[1];
      Promise.resolve().then(() => (${fn})(arguments[0])).then(
        (value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error && error.stack || error) }));`;
    const result = await this.call('POST', '/{session}/execute/async', { script, args: [arg === undefined ? null : arg] }, handle);
    if (result.error) throw new Error(result.error);
    return result.value;
  }

  keys(actions) {
    return this.call('POST', '/{session}/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  async press(combination) {
    const keys = combination.split('+').map(keyValue);
    await this.keys([...keys.map((value) => ({ type: 'keyDown', value })),
                     ...keys.reverse().map((value) => ({ type: 'keyUp', value }))]);
  }
  down(key) { return this.keys([{ type: 'keyDown', value: keyValue(key) }]); }
  up(key) { return this.keys([{ type: 'keyUp', value: keyValue(key) }]); }

  // A mouse click at the element's middle as it shows, as a player's.
  async click(selector) {
    const { x, y, width, height } = await this.evaluate(shownBox, selector);
    await this.clickAt(x + width / 2, y + height / 2);
  }

  clickAt(x, y) {
    return this.call('POST', '/{session}/actions', { actions: [{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
    }] });
  }

  // The element as the screen shows it: {width, height, pixels}, cut from the page's picture,
  // for WebKitGTK's picture of an element leaves out its rows below the page's height less twice
  // the element's top.
  async picture(selector) {
    const box = await this.evaluate(shownBox, selector);
    const ratio = await this.evaluate(() => devicePixelRatio);
    const page = decodePng(Buffer.from(await this.call('GET', '/{session}/screenshot'), 'base64'));
    const at = (v) => Math.round(v * ratio);
    return copy(page, { left: at(box.x), top: at(box.y), width: at(box.x + box.width) - at(box.x),
                        height: at(box.y + box.height) - at(box.y) });
  }

  // The other tabs' handles and addresses (but the session's first, blank window).
  async others() {
    const handles = (await this.session.call('GET', '/{session}/window/handles'))
      .filter((h) => h !== this.handle && h !== this.browser.home && !this.earlier.has(h));
    const tabs = [];
    for (const handle of handles) tabs.push({ handle, url: await this.call('GET', '/{session}/url', undefined, handle) });
    return tabs;
  }

  // The address of the tab that `act` opens. WebKit leaves a tab whose load the proxy refused
  // at about:blank: its address is the one the proxy was asked for.
  async tabOpenedBy(act) {
    const before = new Set((await this.others()).map((t) => t.handle));
    const refusedBefore = this.browser.proxy.asked.length;
    await act();
    for (const end = Date.now() + 30000; Date.now() < end; await pause(50)) {
      const opened = (await this.others()).find((t) => !before.has(t.handle));
      if (opened && opened.url && opened.url !== 'about:blank') return opened.url;
      if (opened && this.browser.proxy.asked.length > refusedBefore) return this.browser.proxy.asked[refusedBefore];
    }
    throw new Error('no tab opened');
  }

  async otherTabs() {
    return (await this.others()).map((t) => t.url);
  }

  async evaluateInTab(address, fn, arg) {
    for (const end = Date.now() + 30000; Date.now() < end; await pause(50)) {
      const other = (await this.others()).find((t) => t.url === address);
      if (other && await this.evaluate(() => document.readyState === 'complete', null, other.handle))
        return this.evaluate(fn, arg, other.handle);
    }
    throw new Error(`no tab at ${address}`);
  }

  async otherTabInFront(during) {
    const { handle } = await this.session.call('POST', '/{session}/window/new', { type: 'window' });
    await this.browser.switchTo(handle);
    await this.browser.switchTo(this.handle);
    await during();
    await this.browser.closeWindow(handle);
  }

  // A second tab, whose steps this object's calls take once it is the session's.
  async newTab(address) {
    const tab = await this.browser.newTab();
    tab.problems = this.problems;
    await tab.goto(address);
    return tab;
  }

  // Each address asked for once, however often the browser tried it.
  async strayRequests() {
    return [...new Set(this.browser.proxy.asked.slice(this.strays))];
  }

  // The page's problems caught so far, kept across its navigations.
  async harvest() {
    try {
      const caught = await this.evaluate(() => (window.gapjackProblems ? window.gapjackProblems.splice(0) : []));
      this.problems.push(...caught);
    } catch (error) {
      // No page yet.
    }
  }

  async problemsSoFar() {
    await this.harvest();
    return [...this.problems];
  }

  // Every window but the session's first, which stays open (blank) so that the session goes on.
  async close() {
    await this.harvest();
    for (const other of await this.session.call('GET', '/{session}/window/handles')) {
      if (other === this.browser.home) continue;
      await this.browser.closeWindow(other);
    }
    await this.browser.switchTo(this.browser.home);
  }
}

class Browser {
  static async launch() {
    const browser = new Browser();
    browser.proxy = await RefusingProxy.start();
    const port = await freePort();
    browser.driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
    browser.session = new Session(port);
    for (let tries = 0; ; ++tries) {
      try {
        await browser.session.call('GET', '/status');
        break;
      } catch (error) {
        if (tries > 200) throw error;
        await pause(50);
      }
    }
    const { sessionId } = await browser.session.call('POST', '/session', { capabilities: { alwaysMatch: {
      // MiniBrowser's own proxy settings, which WebDriver's proxy capability does not reach here;
      // a window the page opens from a key or a click, as a player's would.
      'webkitgtk:browserOptions': { binary: MiniBrowser, args: [
        '--automation', `--proxy=http://127.0.0.1:${browser.proxy.port}`, '--ignore-host=127.0.0.1',
        '--javascript-can-open-windows-automatically=true'] },
      timeouts: { script: 120000, pageLoad: 60000 },
    } } });
    browser.session.id = sessionId;
    browser.home = await browser.session.call('GET', '/{session}/window');
    // The window's size that gives the page the tests' viewport beside MiniBrowser's own bar.
    const inner = await browser.session.call('POST', '/{session}/execute/sync', { script: 'return [outerWidth - innerWidth, outerHeight - innerHeight]', args: [] });
    browser.bars = { width: inner[0], height: inner[1] };
    return browser;
  }

  // The window's size that gives the page `viewport`.
  windowFor(viewport) {
    return { width: viewport.width + this.bars.width, height: viewport.height + this.bars.height };
  }

  // A window of its own, shown (a tab behind another is a hidden page, where the game stands
  // still), at the tests' viewport; WebDriver classic gives every window of a session the same
  // storage but sessionStorage, which is the window's.
  async newTab({ viewport = Viewport, allowed = [] } = {}) {
    const earlier = await this.session.call('GET', '/{session}/window/handles');
    const { handle } = await this.session.call('POST', '/{session}/window/new', { type: 'window' });
    await this.switchTo(handle);
    await this.session.call('POST', '/{session}/window/rect', this.windowFor(viewport));
    return new Tab(this, handle, earlier);
  }

  // The session put on a window, where its commands go.
  async switchTo(handle) {
    if (this.current === handle) return;
    await this.session.call('POST', '/{session}/window', { handle });
    this.current = handle;
  }

  async closeWindow(handle) {
    await this.switchTo(handle);
    await this.session.call('DELETE', '/{session}/window');
    this.current = null;
  }

  async close() {
    try {
      await this.session.call('DELETE', '/{session}');
    } finally {
      this.driver.kill();
      this.proxy.stop();
    }
  }
}

// The console's words for a file the browser could not fetch: this driver sees none.
function fetchFailedReport() {
  return /^$/;
}

module.exports = {
  name: 'webkit',
  Browser,
  fetchFailedReport,
  cannot: {
    ratio2: 'WebDriver classic cannot give the page a device pixel ratio of 2',
    ratio3: 'WebDriver classic cannot give the page a device pixel ratio of 3',
    changeRatio: 'WebDriver classic cannot change the screen\'s scale while the page shows',
    installCheck: 'the check of an installable app is Chromium\'s own',
    accessibilityTree: 'the accessibility tree is read through Playwright\'s ARIA snapshot, which drives Chromium',
  },
};
