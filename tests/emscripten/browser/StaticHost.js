// The web package as a player's static host serves it: a copy of the site in a subfolder of a
// folder of its own, served by Python's own server from 127.0.0.1, which knows nothing of the
// game. What the server was asked for is recorded, so a test can tell what a visit fetched. The
// copy's page holds the tests' own scripts (TestScripts.js), and the copy is sealed again with them.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const { withTestScripts } = require('./TestScripts.js');
const { sealSite } = require('../../../emscripten/site/SiteSeal.js');

const WorkerSource = path.resolve(__dirname, '../../../emscripten/service-worker.js');
const Package = process.env.GAPJACK_WEB_PACKAGE || path.resolve(__dirname, '../../../build-web/site');
const Under = 'games/gapjack';

class StaticHost {
  // A fresh copy of the package, so a test may change its files.
  static async start() {
    const host = new StaticHost();
    host.root = fs.mkdtempSync(path.join(os.tmpdir(), 'gapjack-host-'));
    host.site = path.join(host.root, ...Under.split('/'));
    fs.cpSync(Package, host.site, { recursive: true });
    const page = path.join(host.site, 'index.html');
    fs.writeFileSync(page, withTestScripts(fs.readFileSync(page, 'utf8')));
    sealSite(host.site, WorkerSource);
    host.asked = [];
    host.server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', host.root, '0'],
                        { stdio: ['ignore', 'pipe', 'pipe'] });
    const port = await new Promise((resolve, reject) => {
      host.server.stdout.on('data', (data) => {
        const serving = /port ([0-9]+)/.exec(String(data));
        if (serving) resolve(Number(serving[1]));
      });
      host.server.on('exit', (code) => reject(new Error(`python3 -m http.server ended (${code})`)));
    });
    // Each request is a line: 127.0.0.1 - - [date] "GET /games/gapjack/index.html HTTP/1.1" 200 -
    host.server.stderr.on('data', (data) => {
      for (const line of String(data).split('\n')) {
        const request = /"GET ([^ ]+) HTTP/.exec(line);
        if (request) host.asked.push(decodeURIComponent(request[1]).replace(`/${Under}/`, ''));
      }
    });
    host.address = `http://127.0.0.1:${port}/${Under}/`;
    return host;
  }

  // The network cut: nothing answers at the address any more.
  async stop() {
    if (this.server.exitCode === null && this.server.signalCode === null) {
      const ended = new Promise((resolve) => this.server.on('exit', resolve));
      this.server.kill();
      await ended;
    }
  }

  async remove() {
    await this.stop();
    fs.rmSync(this.root, { recursive: true, force: true });
  }
}

module.exports = { StaticHost, WorkerSource };
