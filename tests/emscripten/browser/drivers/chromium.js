// Debian's Chromium, headless, through playwright-core over the DevTools protocol: every step the
// scenarios take, the others of Chromium alone (its own check of an installable app, a screen's
// scale changed while the page shows), and what leaves 127.0.0.1 refused by Playwright's routing.
'use strict';

const { decodePng } = require('../PictureMatch.js');
const { chromium } = require('playwright-core');

// Chromium's own traffic (updates, time, components) stays off, and every name but 127.0.0.1
// resolves to nothing.
const QuietFlags = [
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-features=NetworkTimeServiceQuerying', '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1',
];

const LaunchOptions = {
  executablePath: process.env.GAPJACK_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  // As root, Chromium's sandbox cannot start.
  args: process.getuid && process.getuid() === 0 ? [...QuietFlags, '--no-sandbox'] : QuietFlags,
};

// Playwright's own browser, for the page's benchmark.
function launchBrowser() {
  return chromium.launch(LaunchOptions);
}

const Viewport = { width: 640, height: 480 };

class Tab {
  constructor(context, page, problems, requests, allowed) {
    Object.assign(this, { context, page, problems, requests, allowed });
    watch(page, problems, allowed);
  }

  goto(address) { return this.page.goto(address); }
  // The page given another size, as a window resized.
  resize(viewport) { return this.page.setViewportSize(viewport); }
  // Until the page that `act` leads to has loaded.
  async navigatedBy(act) { await Promise.all([this.page.waitForEvent('load'), act()]); }
  reload() { return this.page.reload(); }
  url() { return this.page.url(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  press(combination) { return this.page.keyboard.press(combination); }
  down(key) { return this.page.keyboard.down(key); }
  up(key) { return this.page.keyboard.up(key); }
  click(selector) { return this.page.click(selector); }
  clickAt(x, y) { return this.page.mouse.click(x, y); }
  // The element as the screen shows it: {width, height, pixels}.
  async picture(selector) { return decodePng(await this.page.locator(selector).screenshot()); }

  // The address of the tab that `act` opens.
  async tabOpenedBy(act) {
    const opened = this.context.waitForEvent('request', { predicate: (r) => r.isNavigationRequest(), timeout: 30000 });
    await act();
    return (await opened).url();
  }

  // The addresses of the other tabs open beside this one.
  async otherTabs() {
    return this.context.pages().filter((p) => p !== this.page).map((p) => p.url());
  }

  // A script run in the other tab at `address`, the help page say.
  async evaluateInTab(address, fn, arg) {
    let other;
    for (const end = Date.now() + 30000; !other && Date.now() < end; await new Promise((resolve) => setTimeout(resolve, 20)))
      other = this.context.pages().find((p) => p.url() === address);
    await other.waitForLoadState();
    return other.evaluate(fn, arg);
  }

  // Another tab of the same browser in front (the page behind it), and this one back.
  async otherTabInFront(during) {
    const other = await this.context.newPage();
    await other.bringToFront();
    await during();
    await this.page.bringToFront();
    await other.close();
  }

  // A second tab of the same browser at `address`.
  async newTab(address) {
    const page = await this.context.newPage();
    const tab = new Tab(this.context, page, this.problems, this.requests, this.allowed);
    await tab.goto(address);
    return tab;
  }

  // The DevTools protocol, for Chromium's own steps.
  cdp() { return this.context.newCDPSession(this.page); }

  // Requests that left, or would have left, 127.0.0.1.
  strayRequests() {
    return this.requests.filter((url) => new URL(url).hostname !== '127.0.0.1');
  }

  async problemsSoFar() { return [...this.problems]; }

  close() { return this.context.close(); }
}

// Collects into `problems` what a page should never show: an uncaught error, or an error in the
// console. A console error whose source or words match one of `allowed` is left out: the browser's
// own report of a file a test took away, say.
function watch(page, problems, allowed) {
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() !== 'error') return;
    const said = `${message.text()} (${message.location().url || 'no source'})`;
    if (!allowed.some((pattern) => pattern.test(said))) problems.push(`console error: ${said}`);
  });
}

class Browser {
  static async launch() {
    const browser = new Browser();
    browser.browser = await launchBrowser();
    return browser;
  }

  // A tab in a fresh private context. `ratio` is the device pixel ratio, `viewport` the page's
  // size in CSS pixels; what would leave
  // 127.0.0.1 is refused unless `refuseOthers` is false, before it leaves; the service worker stays
  // off unless `serviceWorkers`, for a table's test asks nothing of it and it would fetch the
  // whole site beside every page. `allowed`: console errors expected (see watch).
  async newTab({ ratio = 1, viewport = Viewport, refuseOthers = true, serviceWorkers = false, allowed = [] } = {}) {
    const context = await this.browser.newContext({ deviceScaleFactor: ratio, viewport,
                                                    serviceWorkers: serviceWorkers ? 'allow' : 'block' });
    return Browser.tabIn(context, { refuseOthers, allowed });
  }

  // A browser with a profile of its own in `folder`, as a player's is: Chromium installs no app
  // from the private contexts that newTab's are.
  async profileTab(folder) {
    const context = await chromium.launchPersistentContext(folder, { ...LaunchOptions, viewport: Viewport });
    return Browser.tabIn(context, { refuseOthers: false, page: context.pages()[0] });
  }

  static async tabIn(context, { refuseOthers, allowed = [], page = null }) {
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    if (refuseOthers) await context.route((url) => url.hostname !== '127.0.0.1', (route) => route.abort());
    return new Tab(context, page || await context.newPage(), [], requests, allowed);
  }

  close() { return this.browser.close(); }
}

// The console's words for a file of the site the browser could not fetch.
function fetchFailedReport(file) {
  return new RegExp(`^Failed to load resource: .*\\(.*/${file.replace(/[.]/g, '\\.')}\\)$`);
}

module.exports = {
  name: 'chromium',
  fetchFailedReport,
  Browser,
  launchBrowser,
  // What this engine's driver cannot do, by step: none.
  cannot: {},
};
