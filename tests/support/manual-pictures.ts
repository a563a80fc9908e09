// Takes the manual's pictures in the real program on the made-up demo farm, so that they show the
// pages as they are: each picture is a route, a few steps in the page, and the window or one part
// of it, saved as JPEG at the manual's sizes. Run by scripts/manual-pictures.mjs.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startDriverSession, type DriverSession } from '../browser/support/webdriver';
import { DEMO_DEVICE, DEMO_KID, demoFarmLines } from './demo-farm';
import { DEMO_PHOTOS } from './demo-photos';

/** A picture of the manual: where to go, what to do there, and what to keep. */
export interface Shot {
  name: string;
  route: string;
  /** PC pictures are of a 1440 × 900 window; phone pictures of 400 × 860; cards are cropped to 689 px wide. */
  kind: 'pc' | 'phone' | 'card' | 'dialog';
  /** Kids mode for this kid (the demo farm's first kid when true). */
  kids?: boolean | string;
  /** Storage keys of this device set before the page starts. */
  storage?: Record<string, string>;
  /** Steps in the page (an async function body) once the route is drawn. */
  steps?: string;
  /** Steps in the page after the picture. */
  after?: string;
  /** The part kept for cards: a script answering the element. */
  part?: string;
}

const SIZES = { pc: [1440, 900], phone: [400, 860], card: [1100, 900], dialog: [1100, 900] } as const;

/** A step that clicks the first button whose text starts with `label`. */
export const click = (label: string): string =>
  `{ const b = [...document.querySelectorAll('button, a.btn, a')].find((e) => e.textContent.trim().startsWith(${JSON.stringify(label)}) && e.offsetParent !== null);
     if (!b) throw new Error('no button ' + ${JSON.stringify(label)}); b.click(); await new Promise((r) => setTimeout(r, 700)); }`;

/** The Settings card whose heading starts with `title`, opened and scrolled into view. */
export const settingsCard = (title: string): string =>
  `const all = [...document.querySelectorAll('main .card')];
   const card = all.find((c) => { const h = c.querySelector('h2, h3'); return h && h.textContent.trim().replace(/^\\S+\\s/, '').startsWith(${JSON.stringify(title)}) || (h && h.textContent.trim().startsWith(${JSON.stringify(title)})); });
   if (!card) throw new Error('no card ' + ${JSON.stringify(title)});
   card.scrollIntoView({ block: 'start' }); return card;`;

const WAIT_FOR_DRAW = `
  for (let i = 0; i < 200 && !(document.querySelector('#app main, #app .youth')); i++) await new Promise((r) => setTimeout(r, 50));
  await new Promise((r) => setTimeout(r, 1200));
  return !!document.querySelector('#app main, #app .youth');
`;

/** PNG bytes to JPEG (or `type`) in the page itself: the part `rect` (CSS pixels) scaled to `width`. */
const TO_JPEG = `
  const [png, rect, width, quality, type] = args;
  const img = new Image();
  img.src = 'data:image/png;base64,' + png;
  await img.decode();
  const r = rect || { x: 0, y: 0, width: img.naturalWidth, height: img.naturalHeight };
  const scale = width ? width / r.width : 1;
  const c = document.createElement('canvas');
  c.width = Math.round(r.width * scale);
  c.height = Math.round(r.height * scale);
  c.getContext('2d').drawImage(img, r.x, r.y, r.width, r.height, 0, 0, c.width, c.height);
  return { data: c.toDataURL(type || 'image/jpeg', quality).split(',')[1], width: c.width, height: c.height };
`;

/** Draws a demo picture in the page and answers it and its preview as JPEG base64. */
const drawPhoto = (draw: string): string => `
  const [w, h, side] = args;
  const c = document.createElement('canvas'); c.width = w; c.height = h;
  const g = c.getContext('2d');
  { ${draw} }
  const scale = Math.min(1, side / Math.max(w, h));
  const t = document.createElement('canvas'); t.width = Math.round(w * scale); t.height = Math.round(h * scale);
  t.getContext('2d').drawImage(c, 0, 0, t.width, t.height);
  return [c.toDataURL('image/jpeg', 0.85).split(',')[1], t.toDataURL('image/jpeg', 0.8).split(',')[1]];
`;

/** Stores the demo farm's pictures as the program keeps them: photos/<id>.jpg and the preview <id>-t.jpg. */
async function plantPhotos(session: DriverSession, folder: string): Promise<void> {
  const photos = join(folder, 'photos');
  mkdirSync(photos, { recursive: true });
  for (const p of DEMO_PHOTOS) {
    const [full, preview] = await session.run<[string, string]>(drawPhoto(p.draw), p.width, p.height, 320);
    writeFileSync(join(photos, `${p.id}.jpg`), Buffer.from(full, 'base64'));
    writeFileSync(join(photos, `${p.id}-t.jpg`), Buffer.from(preview, 'base64'));
  }
}

export interface PictureRun {
  program: string;
  out: string;
  version: string;
  shots: readonly Shot[];
  /** A folder for the window's PNG pictures as taken, to look at. */
  review?: string;
  /** The demo farm's today and the time of the pictures. */
  now?: Date;
}

/** Waits until the page has loaded afresh (the mark set before the reload is gone). */
async function untilReloaded(session: DriverSession): Promise<void> {
  for (let i = 0; i < 200; i++) {
    await new Promise((r) => setTimeout(r, 100));
    try {
      if (await session.run<boolean>(`return window.__beforeShot === undefined && document.readyState === 'complete';`)) return;
    } catch {
      // the page is between two documents
    }
  }
  throw new Error('the page did not load again');
}

async function startOn(program: string, home: string): Promise<DriverSession> {
  const env = { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CONFIG_HOME: join(home, 'config'), XDG_CACHE_HOME: join(home, 'cache') };
  return startDriverSession(program, env);
}

interface Picture {
  data: string;
  width: number;
  height: number;
}

/** A picture written: its file name in `out` and its size in pixels. */
export interface TakenPicture {
  name: string;
  width: number;
  height: number;
}

/** Takes every shot into `out`; answers the pictures written. */
export async function takePictures(run: PictureRun): Promise<TakenPicture[]> {
  const home = mkdtempSync(join(tmpdir(), 'barnlow-manual-pictures-'));
  const now = run.now ?? new Date();
  const today = now.toISOString().slice(0, 10);
  const folder = join(home, 'data', 'com.barnlow.farm');
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, 'device-id.txt'), DEMO_DEVICE);
  writeFileSync(join(folder, 'barnlow-log.jsonl'), demoFarmLines(today, now, run.version).map((l) => l + '\n').join(''));
  mkdirSync(run.out, { recursive: true });
  const written: TakenPicture[] = [];
  const session = await startOn(run.program, home);
  try {
    await session.run(WAIT_FOR_DRAW);
    await plantPhotos(session, folder);
    for (const shot of run.shots) {
      const [w, h] = SIZES[shot.kind];
      await session.resize(w, h);
      const prefs = { person: typeof shot.kids === 'string' ? shot.kids : shot.kids ? DEMO_KID : null, youth: !!shot.kids };
      await session.run(
        `const [prefs, storage] = args;
         const now = JSON.parse(localStorage.getItem('wbq-device') || '{}');
         localStorage.setItem('wbq-device', JSON.stringify({ ...now, ...prefs }));
         for (const [k, v] of Object.entries(storage)) localStorage.setItem(k, v);
         document.querySelectorAll('.modal').forEach((m) => m.remove());
         location.hash = args[2];
         window.__beforeShot = true;
         setTimeout(() => location.reload(), 20);
         return true;`,
        prefs, shot.storage ?? {}, shot.route,
      );
      await untilReloaded(session);
      await session.run(WAIT_FOR_DRAW);
      if (shot.steps) await session.run(shot.steps);
      let rect: { x: number; y: number; width: number; height: number } | null = null;
      if (shot.part) {
        await session.run(`(() => { ${shot.part} })(); await new Promise((r) => setTimeout(r, 400)); return true;`);
        rect = await session.run(`const el = (() => { ${shot.part} })(); const r = el.getBoundingClientRect();
          return { x: Math.max(0, r.x), y: Math.max(0, r.y), width: Math.min(r.width, innerWidth), height: Math.min(r.height, innerHeight - Math.max(0, r.y)) };`);
      }
      const png = (await session.screenshot()).toString('base64');
      const width = shot.kind === 'card' ? 689 : null;
      const jpeg = await session.run<Picture>(TO_JPEG, png, rect, width, 0.6);
      if (run.review) {
        const kept = await session.run<Picture>(TO_JPEG, png, rect, width, 1, 'image/png');
        writeFileSync(join(run.review, shot.name.replace(/\.jpg$/, '.png')), Buffer.from(kept.data, 'base64'));
      }
      writeFileSync(join(run.out, shot.name), Buffer.from(jpeg.data, 'base64'));
      written.push({ name: shot.name, width: jpeg.width, height: jpeg.height });
      if (shot.after) await session.run(shot.after);
    }
    // The manual's logo: the program's own at 64 × 64.
    const logo = await session.run<string>(`
      const img = new Image(); img.src = '/logo.png'; await img.decode();
      const c = document.createElement('canvas'); c.width = 64; c.height = 64;
      c.getContext('2d').drawImage(img, 0, 0, 64, 64);
      return c.toDataURL('image/png').split(',')[1];`);
    writeFileSync(join(run.out, 'logo.png'), Buffer.from(logo, 'base64'));
    written.push({ name: 'logo.png', width: 64, height: 64 });
  } finally {
    await session.close().catch(() => {});
    rmSync(home, { recursive: true, force: true });
  }
  return written;
}
