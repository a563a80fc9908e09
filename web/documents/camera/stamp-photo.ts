// Scales a photo and prints its stamp lines on a dark band along the bottom.
import { fitStampLine, stampLayout } from './stamp-lines';

const FONT_FAMILY = '"Segoe UI", Roboto, system-ui, sans-serif';
const JPEG_QUALITY = 0.86;

function loadPicture(dataUrl: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => (img.naturalWidth > 0 ? resolve(img) : reject(new Error("That picture can't be read")));
    img.onerror = () => reject(new Error("That picture can't be read"));
    img.src = dataUrl;
  });
}

/** A JPEG data URL of the picture, at most `longest` px on its longer side, stamped with the lines. */
export async function stampPhoto(dataUrl: string, lines: readonly string[], longest = 1600): Promise<string> {
  const img = await loadPicture(dataUrl);
  const layout = stampLayout(img.naturalWidth, img.naturalHeight, lines.length, longest);
  const canvas = document.createElement('canvas');
  canvas.width = layout.width;
  canvas.height = layout.height;
  const g = canvas.getContext('2d');
  if (!g) throw new Error("That picture can't be read");
  g.drawImage(img, 0, 0, layout.width, layout.height);
  if (lines.length > 0) {
    const top = layout.height - layout.band;
    g.fillStyle = 'rgba(0, 0, 0, 0.58)';
    g.fillRect(0, top, layout.width, layout.band);
    g.fillStyle = '#fff';
    g.textBaseline = 'top';
    const room = layout.width - 2 * layout.pad;
    lines.forEach((line, i) => {
      g.font = i === 0 ? `700 ${layout.font}px ${FONT_FAMILY}` : `500 ${layout.font * 0.85}px ${FONT_FAMILY}`;
      const text = fitStampLine(line, (t) => g.measureText(t).width <= room);
      g.fillText(text, layout.pad, top + layout.pad + i * layout.lineHeight);
    });
  }
  return canvas.toDataURL('image/jpeg', JPEG_QUALITY);
}
