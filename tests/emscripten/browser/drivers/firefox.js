// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi (puppeteer-core
// fetches no browser of its own). What would leave 127.0.0.1 goes to a proxy that refuses and
// records it (RefusingProxy.js). The console and uncaught errors come as BiDi's log entries.
'use strict';

const { decodePng } = require('../PictureMatch.js');
const puppeteer = require('puppeteer-core');
const { RefusingProxy } = require('./RefusingProxy.js');

const Viewport = { width: 640, height: 480 };
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Playwright's key names, which the scenarios use, that puppeteer spells otherwise.
function keyName(key) {
  return { Control: 'Control', Alt: 'Alt' }[key] || key;
}

// The address a tab was sent to: Firefox puts its error page's in place of one it could not reach
// (the proxy's refusal).
function addressAsked(url) {
  return url.startsWith('about:neterror?') ? new URLSearchParams(url.slice(url.indexOf('?'))).get('u') : url;
}

class Tab {
  constructor(browser, context, page, problems, allowed) {
    Object.assign(this, { browser, context, page, problems, allowed, strays: browser.proxy.asked.length });
    watch(page, problems, allowed);
  }
  // The page given another size, as a window resized.
  resize(viewport) { return this.page.setViewport({ ...this.page.viewport(), ...viewport }); }


  async goto(address) { await this.page.goto(address, { waitUntil: 'load' }); }
  async navigatedBy(act) { await Promise.all([this.page.waitForNavigation({ waitUntil: 'load' }), act()]); }
  async reload() { await this.page.reload({ waitUntil: 'load' }); }
  url() { return this.page.url(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }

  // A combination such as Control+Shift+Equal: the held keys down, the last pressed, then up.
  async press(combination) {
    const keys = combination.split('+').map(keyName);
    const last = keys.pop();
    for (const held of keys) await this.page.keyboard.down(held);
    await this.page.keyboard.press(last);
    for (const held of keys.reverse()) await this.page.keyboard.up(held);
  }
  down(key) { return this.page.keyboard.down(keyName(key)); }
  up(key) { return this.page.keyboard.up(keyName(key)); }
  click(selector) { return this.page.click(selector); }
  clickAt(x, y) { return this.page.mouse.click(x, y); }
  // The element as the screen shows it: {width, height, pixels}.
  async picture(selector) {
    const element = await this.page.$(selector);
    return decodePng(await element.screenshot({ type: 'png' }));
  }

  // The other tabs of this tab's context.
  async others() {
    return (await this.context.pages()).filter((p) => p !== this.page);
  }

  // The address of the tab that `act` opens, once it has one.
  async tabOpenedBy(act) {
    const before = new Set(await this.others());
    await act();
    for (const end = Date.now() + 30000; Date.now() < end; await pause(20)) {
      const opened = (await this.others()).find((p) => !before.has(p) && p.url() !== 'about:blank');
      if (opened) return addressAsked(opened.url());
    }
    throw new Error('no tab opened');
  }

  async otherTabs() {
    return (await this.others()).map((p) => addressAsked(p.url()));
  }

  async evaluateInTab(address, fn, arg) {
    for (const end = Date.now() + 30000; Date.now() < end; await pause(20)) {
      const other = (await this.others()).find((p) => p.url() === address);
      if (other && await other.evaluate(() => document.readyState === 'complete')) return other.evaluate(fn, arg);
    }
    throw new Error(`no tab at ${address}`);
  }

  async otherTabInFront(during) {
    const other = await this.context.newPage();
    await other.bringToFront();
    await during();
    await this.page.bringToFront();
    await other.close();
  }

  async newTab(address) {
    const page = await this.context.newPage();
    await page.setViewport(Viewport);
    const tab = new Tab(this.browser, this.context, page, this.problems, this.allowed);
    await tab.goto(address);
    return tab;
  }

  // Each address asked for once, however often the browser tried it.
  async strayRequests() {
    return [...new Set(this.browser.proxy.asked.slice(this.strays))];
  }

  async problemsSoFar() { return [...this.problems]; }

  close() { return this.context.close(); }
}

// An uncaught error, or an error in the console, but those whose words match one of `allowed`.
function watch(page, problems, allowed) {
  page.on('pageerror', (error) => {
    if (!allowed.some((pattern) => pattern.test(String(error)))) problems.push(String(error));
  });
  page.on('console', (message) => {
    if (message.type() !== 'error') return;
    const said = `${message.text()} (${message.location().url || 'no source'})`;
    if (!allowed.some((pattern) => pattern.test(said))) problems.push(`console error: ${said}`);
  });
}

class Browser {
  // Firefox turns service workers on or off for the whole browser, not for a context: they are
  // on only in a browser launched with `serviceWorkers`.
  static async launch({ serviceWorkers = false } = {}) {
    const browser = new Browser();
    browser.proxy = await RefusingProxy.start();
    browser.browser = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: process.env.GAPJACK_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      // Firefox takes puppeteer's address for its remote settings (none) only when told so: its
      // own traffic stays off.
      env: { ...process.env, MOZ_REMOTE_SETTINGS_DEVTOOLS: '1' },
      extraPrefsFirefox: {
        'network.proxy.type': 1,
        'network.proxy.http': '127.0.0.1',
        'network.proxy.http_port': browser.proxy.port,
        'network.proxy.ssl': '127.0.0.1',
        'network.proxy.ssl_port': browser.proxy.port,
        'network.proxy.no_proxies_on': '127.0.0.1',
        'network.proxy.allow_hijacking_localhost': false,
        'dom.serviceWorkers.enabled': serviceWorkers,
        // A page's window.open from a test's script opens, as a player's click's does.
        'dom.disable_open_during_load': false,
      },
    });
    return browser;
  }

  // A tab in a fresh context (BiDi's user context: its own storage) at a device pixel ratio, its
  // page `viewport` in CSS pixels.
  async newTab({ ratio = 1, viewport = Viewport, allowed = [] } = {}) {
    const context = await this.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor: ratio });
    return new Tab(this, context, page, [], allowed);
  }

  async close() {
    await this.browser.close();
    this.proxy.stop();
  }
}

// The console's words for a file of the site the browser could not fetch: Firefox reports none.
function fetchFailedReport(file) {
  return new RegExp(`${file.replace(/[.]/g, '\\.')}`);
}

module.exports = {
  name: 'firefox',
  Browser,
  fetchFailedReport,
  // Firefox writes the runtime's rejected start-up (a program that cannot be had) to its console
  // as uncaught even where the page handled the rejection, as the notice tells the player.
  cannot: {
    changeRatio: 'a screen\'s scale changed while the page shows is told through Chromium\'s DevTools protocol',
    installCheck: 'the check of an installable app is Chromium\'s own (Firefox installs no web apps)',
    accessibilityTree: 'the accessibility tree is read through Playwright\'s ARIA snapshot, which drives Chromium',
  },
};
