// Picture scaling on a canvas, to JPEG data URLs.

const UNREADABLE_FILE = "That file isn't a picture Barnlow can read";

function loadImage(src: string, failure: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error(failure));
    img.src = src;
  });
}

function drawScaled(img: HTMLImageElement, maxSide: number, quality: number, white: boolean): string {
  const w = img.naturalWidth;
  const h = img.naturalHeight;
  const scale = Math.min(1, maxSide / Math.max(w, h, 1));
  const canvas = document.createElement('canvas');
  canvas.width = Math.max(1, Math.round(w * scale));
  canvas.height = Math.max(1, Math.round(h * scale));
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('no canvas');
  if (white) {
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
  }
  ctx.drawImage(img, 0, 0, canvas.width, canvas.height);
  return canvas.toDataURL('image/jpeg', quality);
}

async function fromFile(file: Blob, maxSide: number, quality: number, white: boolean): Promise<string> {
  const url = URL.createObjectURL(file);
  try {
    const img = await loadImage(url, UNREADABLE_FILE);
    return drawScaled(img, maxSide, quality, white);
  } finally {
    URL.revokeObjectURL(url);
  }
}

/** A picture file as a JPEG data URL, its longer side at most maxSide. */
export function shrinkPicture(file: Blob, maxSide = 1280): Promise<string> {
  return fromFile(file, maxSide, 0.85, false);
}

/** The preview of a picture (data URL), longer side at most maxSide. */
export async function makePreview(dataUrl: string, maxSide = 320): Promise<string> {
  const img = await loadImage(dataUrl, 'bad picture');
  return drawScaled(img, maxSide, 0.8, false);
}

/** A picture file on white (transparent parts become white), longer side at most 600 px. */
export function flattenPicture(file: Blob): Promise<string> {
  return fromFile(file, 600, 0.9, true);
}
