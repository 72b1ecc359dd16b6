// Compares screen captures by their pixels rather than their bytes: a screen that has
// come to rest a device pixel to one side, as an eased entrance may from one run to
// the next, looks the same to a player but makes a different PNG.
import {inflateSync} from 'node:zlib';

// The 8-bit RGB or RGBA pixels of a PNG as the browser writes its screenshots
// (not interlaced, not palette-based).
export function decodePng(png) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = {2: 3, 6: 4}[colour];
      if (depth !== 8 || !channels || interlace) throw new Error('an unexpected kind of PNG');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = y * stride;
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? pixels[row + x - channels] : 0;
      const up = y > 0 ? pixels[row - stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[row - stride + x - channels] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      pixels[row + x] = (line[x] + predicted) & 0xff;
    }
  }
  return {width, height, channels, pixels};
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The share of pixels (0 to 1) in which two captures of the same size differ by more
// than an eighth of a channel's range; 1 when their sizes differ.
export function difference(a, b) {
  const p = decodePng(a);
  const q = decodePng(b);
  if (p.width !== q.width || p.height !== q.height) return 1;
  let differing = 0;
  for (let i = 0, j = 0; i < p.pixels.length; i += p.channels, j += q.channels) {
    for (let c = 0; c < 3; c++) {
      if (Math.abs(p.pixels[i + c] - q.pixels[j + c]) > 32) {
        differing++;
        break;
      }
    }
  }
  return differing / (p.width * p.height);
}

// Whether two captures show the same thing: under one pixel in twenty differs (a shift
// by a device pixel changes the edges of text, about one in sixty; a switch turned or
// a notice shown, a fifth or more).
export function looksAlike(a, b) {
  return difference(a, b) < 0.05;
}
