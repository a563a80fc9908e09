import { expect, test } from 'vitest';
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { repoRoot } from '../../scripts/version.mjs';
import { desktopDescribe, reloaded, RELOAD_AFTER_ANSWER, useDesktopProgram, WAIT_FOR_PAGE } from './support/desktop-program';

// A rabbit's page with its pictures, growth chart and 4-generation pedigree, and the pairing planner,
// in the real program. The pictures go to BARNLOW_SHOT_DIR when it is set.

const line = (id: string, kind: string, data: Record<string, unknown>) =>
  JSON.stringify({ id, at: '2026-01-05T12:00:00.000Z', dev: 'pc9', kind, data });

const rabbit = (id: string, uid: string, sex: string, extra: Record<string, unknown> = {}) =>
  line(id, 'unit.add', { uid, kind: 'animal', species: 'rabbit', status: 'active', sex, breed: 'Mini Rex', ...extra });

const FARM = [
  line('t0', 'terms.ok', { v: 1, by: 'Ann' }),
  line('f0', 'farm.set', { namePrefix: 'Red Barn' }),
  rabbit('g1', 'gs', 'M', { name: 'Captain', status: 'reference', breeder: 'Hill Top', tag: 'HT1', regNo: 'R-100', legs: '3' }),
  rabbit('g2', 'gd', 'F', { name: 'Clover', status: 'reference', breeder: 'Hill Top', tag: 'HT2', color: 'Broken blue' }),
  rabbit('g3', 'ds', 'M', { name: 'Rocky', tag: 'RB7', sire: 'gs', dam: 'gd', color: 'Castor' }),
  rabbit('g4', 'dd', 'F', { name: 'Maple', tag: 'RB8', sire: 'gs', color: 'Black' }),
  rabbit('a1', 'd1', 'F', { name: 'Daisy', tag: 'RB21', sire: 'ds', dam: 'dd', birth: '2025-11-01', projStart: '2025-12-01', projEnd: '2026-03-01', target: 2.7 }),
  line('p1', 'unit.photo', { uid: 'd1', photo: 'pShot' }),
  line('p2', 'unit.photo', { uid: 'd1', photo: 'pShow', slot: 'gallery', caption: 'County fair', date: '2026-01-02' }),
  line('p3', 'unit.photo', { uid: 'd1', photo: 'pAway', slot: 'gallery', caption: 'Taken on a phone', date: '2026-01-03' }),
  ...[[0, 0.9], [14, 1.2], [30, 1.55], [45, 1.8], [60, 2.05]].map(([d, kg], i) =>
    line(`w${i}`, 'weight', { uid: 'd1', date: new Date(Date.parse('2025-12-01') + d! * 86_400_000).toISOString().slice(0, 10), kg })),
  rabbit('b1', 'b1', 'M', { name: 'Ben', tag: 'RB3' }),
  rabbit('b2', 'b2', 'M', { name: 'Duke', tag: 'RB5', sire: 'gs', dam: 'gd' }),
  rabbit('b3', 'b3', 'M', { name: 'Oliver', tag: 'OUT1', status: 'reference', breeder: 'Sunny Acres' }),
];

const SHOW = `
  const [route, fold] = args;
  localStorage.setItem('wbq-device', JSON.stringify({ theme: 'light', pedGens: 4 }));
  localStorage.setItem('wbq-fold', JSON.stringify(fold));
  history.replaceState(null, '', route);
  ${RELOAD_AFTER_ANSWER}
`;

const SETTLE = `
  const [selector, scrollTo] = args;
  for (let i = 0; i < 200 && !document.querySelector(selector); i++) await new Promise((r) => setTimeout(r, 50));
  await new Promise((r) => setTimeout(r, 600));
  const target = scrollTo ? document.querySelector(scrollTo) : null;
  if (target) target.scrollIntoView({ block: 'start' });
  else window.scrollTo(0, 0);
  await new Promise((r) => setTimeout(r, 200));
  return {
    overflow: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    loaded: [...document.querySelectorAll('img[data-photo]')].filter((i) => i.src.startsWith('data:image/jpeg')).length,
    missing: document.querySelectorAll('img.missing').length,
    boxes: document.querySelectorAll('.pedcard .pbox:not(.empty)').length,
    rows: document.querySelectorAll('.pairpg a.prow').length,
  };
`;

desktopDescribe('pictures, growth and pedigree in the desktop program', true, () => {
  const program = useDesktopProgram();
  const shot = (name: string) => join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, name);

  test('an animal page and the pairing planner', async () => {
    program.plantRecords(FARM);
    const photos = join(program.dataFolder, 'photos');
    mkdirSync(photos, { recursive: true });
    const jpeg = join(repoRoot, 'tests', 'fixtures', 'barn-48x32.jpg');
    for (const name of ['pShot.jpg', 'pShot-t.jpg', 'pShow.jpg', 'pShow-t.jpg']) copyFileSync(jpeg, join(photos, name));
    const session = await program.start();
    try {
      await session.run(WAIT_FOR_PAGE);
      await session.resize(1100, 900);
      const open = { Pictures: true, Growth: true, Pedigree: true, History: false };
      await session.run(SHOW, '#/animal/d1', open);
      await reloaded(session);
      const top = await session.run<Record<string, number | boolean>>(SETTLE, '#animalPg', null);
      expect(top).toMatchObject({ overflow: false, loaded: 3, missing: 1 });
      await program.screenshot(session, shot('pedigree-animal-top.png'));
      const growth = await session.run<Record<string, number | boolean>>(SETTLE, '#animalPg', 'section.growth');
      expect(growth.overflow).toBe(false);
      await program.screenshot(session, shot('pedigree-animal-growth.png'));
      const pictures = await session.run<Record<string, number | boolean>>(SETTLE, '#animalPg', 'section.pics');
      expect(pictures.overflow).toBe(false);
      await program.screenshot(session, shot('pedigree-animal-pictures.png'));
      const pedigree = await session.run<Record<string, number | boolean>>(SETTLE, '#animalPg', 'section.pedcard');
      expect(pedigree.boxes).toBe(5);
      await program.screenshot(session, shot('pedigree-animal-pedigree.png'));
      await session.run(SHOW, '#/pairing/d1~b2', open);
      await reloaded(session);
      const planner = await session.run<Record<string, number | boolean>>(SETTLE, '.pairyoung', null);
      expect(planner).toMatchObject({ overflow: false, rows: 3 });
      await program.screenshot(session, shot('pedigree-planner.png'));
    } finally {
      await session.close();
    }
  });
});
