// The browser engine the tests play the page in, named by GAPJACK_BROWSER (chromium, firefox or
// webkit; Chromium by default), and its driver (drivers/): every step a scenario takes in a
// browser goes through it, so the scenarios are the same in every engine.
'use strict';

const Engines = ['chromium', 'firefox', 'webkit'];
const name = process.env.GAPJACK_BROWSER || 'chromium';
if (!Engines.includes(name)) throw new Error(`GAPJACK_BROWSER=${name}: one of ${Engines.join(', ')}`);
const driver = require(`./drivers/${name}.js`);

// A test's options where this engine's driver cannot take a step the test needs: node's test
// runner then reports it skipped, with the reason, in place of a pass. `step` names a key of the
// driver's `cannot`.
function unless(...steps) {
  const reasons = steps.map((step) => driver.cannot[step]).filter(Boolean);
  return reasons.length ? { skip: `${name}: ${reasons.join('; ')}` } : {};
}

module.exports = { name, driver, unless };
