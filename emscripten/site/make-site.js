// Makes the site, the folder that a static host serves as it is, from the build:
//   node make-site.js <program folder> <icons folder> <source folder> <site folder>
// The page, the program, the card pictures and the help page come from the program's folder;
// the icons from the folder make-icons drew them in; the manifest and the service worker from the
// sources. The folder is emptied first, so nothing of an older build stays behind.
'use strict';

const fs = require('fs');
const path = require('path');
const { sealSite } = require('./SiteSeal.js');

function main([programFolder, iconsFolder, sourceFolder, site]) {
  if (!site) {
    console.error('usage: node make-site.js <program folder> <icons folder> <source folder> <site folder>');
    process.exit(2);
  }
  fs.rmSync(site, { recursive: true, force: true });
  fs.mkdirSync(path.join(site, 'CardFaces'), { recursive: true });
  fs.mkdirSync(path.join(site, 'icons'));
  for (const file of ['index.html', 'gapjack.js', 'gapjack.wasm', 'index.htm'])
    fs.copyFileSync(path.join(programFolder, file), path.join(site, file));
  for (const picture of fs.readdirSync(path.join(programFolder, 'CardFaces')).filter((f) => f.endsWith('.png')))
    fs.copyFileSync(path.join(programFolder, 'CardFaces', picture), path.join(site, 'CardFaces', picture));
  // make-icons draws each size into <size>x<size>/apps/; the site has them side by side.
  for (const sized of fs.readdirSync(iconsFolder).filter((f) => /^[0-9]+x[0-9]+$/.test(f)))
    fs.copyFileSync(path.join(iconsFolder, sized, 'apps', 'gapjack.png'),
                    path.join(site, 'icons', `gapjack-${sized.split('x')[0]}.png`));
  fs.copyFileSync(path.join(sourceFolder, 'manifest.webmanifest'), path.join(site, 'manifest.webmanifest'));
  const version = sealSite(site, path.join(sourceFolder, 'service-worker.js'));
  console.log(`The site in ${site}, version ${version}`);
}

main(process.argv.slice(2));
