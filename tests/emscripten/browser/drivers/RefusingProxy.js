// A proxy on 127.0.0.1 that forwards nothing: a browser told to use it for every address but
// 127.0.0.1 gets each request to another address refused before it leaves the machine, and the
// proxy records it, for the engines whose protocol can neither refuse nor report a tab's requests
// by itself. An https address comes as a tunnel to its host, recorded as https://host/.
'use strict';

const http = require('http');

class RefusingProxy {
  static async start() {
    const proxy = new RefusingProxy();
    proxy.asked = [];
    proxy.server = http.createServer((request, response) => {
      proxy.asked.push(request.url);
      response.writeHead(403);
      response.end();
    });
    proxy.server.on('connect', (request, socket) => {
      const [host, port] = request.url.split(':');
      proxy.asked.push(`https://${host}${port && port !== '443' ? `:${port}` : ''}/`);
      socket.end('HTTP/1.1 403 Forbidden\r\n\r\n');
    });
    await new Promise((resolve) => proxy.server.listen(0, '127.0.0.1', resolve));
    proxy.port = proxy.server.address().port;
    return proxy;
  }

  stop() {
    this.server.close();
  }
}

module.exports = { RefusingProxy };
