import { expect, test } from 'vitest';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram, type DesktopProgram } from './support/desktop-program';
import type { DriverSession } from './support/webdriver';
import { lineMaker } from './support/record-file';
import { grayJpeg } from '../support/gray-jpeg';

// The pictures pages in the real program at 1100 px and at a phone's width, on a farm with pictures
// whose tags and notes are long unbroken words: the Farm pictures page, the review strip on the parents'
// home, the animal page's "From the kids" strip, the Photos card and the kids' "Pictures of me". Each stays
// inside the window; the pictures are saved in a temporary folder named on the output.

const shots = mkdtempSync(join(tmpdir(), 'barnlow-pictures-desktop-'));
const ME = 'pc-desk';
const LONG = 'Supercalifragilisticexpialidociousgoatsx';
const line = lineMaker('dp', '2026-11-01T08:00:00Z');
const day = (n: number) => new Date(Date.now() - n * 86_400_000).toISOString();

const FARM = [
  line('farm.set', { name: 'Hillside Farm', units: 'imperial', species: ['goat'] }, ME),
  line('terms.ok', { v: 1, by: 'Mom' }, ME),
  line('device.set', { dev: ME, kind: 'pc', parent: true, name: 'Office PC' }, ME),
  line('device.set', { dev: 'kidphone', kind: 'phone', pid: 'ann', name: "Ann's phone" }, ME),
  line('person.set', { pid: 'mom', name: 'Mom', role: 'parent', active: true }, ME),
  line('person.set', { pid: 'ann', name: 'Ann', role: 'youth', active: true }, ME),
  line('unit.add', { uid: 'bess', kind: 'animal', species: 'goat', name: 'Bess', sex: 'F', tag: 'B1', owner: 'ann', photo: 'p-head' }, ME),
  line('unit.add', { uid: 'nan', kind: 'animal', species: 'goat', name: 'Nan', sex: 'F', tag: 'N1' }, ME),
  ...['p-fun1', 'p-fun2', 'p-fun3'].map((photo, i) =>
    line('unit.photo', { uid: 'bess', slot: 'fun', photo, by: 'ann', date: day(3 - i).slice(0, 10) }, 'kidphone', day(3 - i))),
  line('pic.add', { id: 'pic1', photo: 'p-fun1', date: day(3).slice(0, 10), by: 'ann', uids: ['bess', 'nan'], pids: ['ann'], tags: ['show', LONG], note: `At the fair ${LONG}` }, 'kidphone', day(3)),
  line('pic.add', { id: 'pic2', photo: 'p-fun2', date: day(2).slice(0, 10), by: 'ann', uids: ['bess'], pids: ['ann', 'mom'], tags: ['kids'], note: '' }, 'kidphone', day(2)),
  line('pic.add', { id: 'pic3', photo: 'p-fun3', date: day(1).slice(0, 10), by: 'mom', uids: ['nan'], pids: [], tags: ['barn'], note: 'Nan in the hay' }, ME, day(1)),
  line('photo.submit', { id: 's-old', kind: 'official', uid: 'bess', photo: 'p-sub1', by: 'ann', tag: '', note: 'Her best side' }, 'kidphone', day(3)),
  line('photo.submit', { id: 's-new', kind: 'tag', uid: 'nan', photo: 'p-sub2', by: 'ann', tag: 'N7', note: '' }, 'kidphone', day(0)),
];

const PICTURES = ['p-head', 'p-fun1', 'p-fun2', 'p-fun3', 'p-sub1', 'p-sub2'];

/** A small JPEG and its preview in the program's picture store for every picture the farm names. */
function storePictures(program: DesktopProgram): void {
  const folder = join(program.dataFolder, 'photos');
  mkdirSync(folder, { recursive: true });
  for (const id of PICTURES) for (const name of [id, `${id}-t`]) writeFileSync(join(folder, `${name}.jpg`), grayJpeg());
}

const until = (test: string) => `for (let i = 0; i < 200 && !(${test}); i++) await new Promise((r) => setTimeout(r, 50));`;

/** Draws the route with these device settings until the wanted element shows, then lets the pictures load. */
async function drawAs(session: DriverSession, prefs: Record<string, unknown>, route: string, wanted: string): Promise<boolean> {
  return session.run<boolean>(`${until("document.documentElement.dataset.ready === '1'")}
    // Drawn afresh at this width: whatever was drawn before goes first.
    document.querySelector('main')?.replaceChildren();
    for (let i = 0; i < 20 && !document.querySelector(${JSON.stringify(wanted)}); i++) {
      localStorage.setItem('wbq-device', ${JSON.stringify(JSON.stringify(prefs))});
      if (location.hash === ${JSON.stringify(route)}) window.dispatchEvent(new HashChangeEvent('hashchange'));
      else location.hash = ${JSON.stringify(route)};
      for (let j = 0; j < 20 && !document.querySelector(${JSON.stringify(wanted)}); j++) await new Promise((r) => setTimeout(r, 50));
    }
    await new Promise((r) => setTimeout(r, 800));
    return !!document.querySelector(${JSON.stringify(wanted)});`);
}

const overflow = (session: DriverSession): Promise<number> =>
  session.run<number>('return document.documentElement.scrollWidth - document.documentElement.clientWidth;');

/** Pictures shown (filled from the store) under the selector. */
const filled = (session: DriverSession, selector: string): Promise<number> =>
  session.run<number>(`return [...document.querySelectorAll(${JSON.stringify(selector)})].filter((el) => (el.src || el.style.backgroundImage || '').includes('data:image/jpeg')).length;`);

async function shoot(program: DesktopProgram, session: DriverSession, name: string): Promise<void> {
  await session.run('await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));');
  await program.screenshot(session, join(shots, `${name}.png`));
}

const VIEWS: { name: string; prefs: Record<string, unknown>; route: string; wanted: string; pictures: string; least: number }[] = [
  { name: 'pictures-page', prefs: { person: 'mom' }, route: '#/pictures', wanted: '.picgrid .farmpic', pictures: '.picgrid .bigthumb', least: 3 },
  { name: 'review-strip', prefs: { person: 'mom' }, route: '#/today', wanted: '.photoreview', pictures: '.photoreview img', least: 2 },
  { name: 'animal-strip', prefs: { person: 'mom' }, route: '#/animal/bess', wanted: '.funstrip', pictures: '.funstrip img', least: 3 },
  { name: 'photos-card', prefs: { person: 'mom' }, route: '#/settings/alerts', wanted: '#photosCard', pictures: '#photosCard img', least: 0 },
  { name: 'kids-home', prefs: { person: 'ann', youth: true }, route: '#/today', wanted: '.picsofme', pictures: '.picsofme img', least: 2 },
];

desktopDescribe('the pictures pages in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('the Farm pictures page, the review strip, the animal strip, the Photos card and the kids\' card at 1100 and 390 px', async () => {
    program.plantRecords(FARM);
    writeFileSync(join(program.dataFolder, 'device-id.txt'), ME);
    storePictures(program);
    const session = await program.start();
    try {
      for (const width of [1100, 390]) {
        await session.resize(width, 900);
        for (const view of VIEWS) {
          expect(await drawAs(session, view.prefs, view.route, view.wanted), `${view.name} at ${width}`).toBe(true);
          await session.run(`document.querySelector(${JSON.stringify(view.wanted)}).scrollIntoView(); ${until(`[...document.querySelectorAll(${JSON.stringify(view.pictures)})].every((el) => (el.src || '').startsWith('data:'))`)}`);
          expect(await filled(session, view.pictures), `${view.name} at ${width}`).toBeGreaterThanOrEqual(view.least);
          expect(await overflow(session), `${view.name} at ${width}`).toBeLessThanOrEqual(0);
          await shoot(program, session, `${view.name}-${width}`);
        }
      }
    } finally {
      await session.close();
      console.log(`pictures pages in the desktop program: ${shots}`);
    }
  });
});
