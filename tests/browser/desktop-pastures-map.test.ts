import { expect, test } from 'vitest';
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { PLACES_FARM } from './fixtures/places-farm';
import { repoRoot } from '../../scripts/version.mjs';

// The real program on a seeded farm: the farm map with hatched, labelled areas, and a paddock's page
// with its season report and grass-height line.

const showAndRead = (route: string, ready: string, read: string): string => `
  location.hash = ${JSON.stringify(route)};
  for (let i = 0; i < 200 && !document.querySelector(${JSON.stringify(ready)}); i++) await new Promise((r) => setTimeout(r, 50));
  // Let the window paint the page before it is photographed.
  await new Promise((r) => setTimeout(r, 1500));
  return [...document.querySelectorAll(${JSON.stringify(read)})].map((e) => e.textContent.trim());
`;

const record = (id: string, kind: string, data: Record<string, unknown>): string =>
  JSON.stringify({ id, at: '2026-06-01T08:00:00.000Z', dev: 'pc-fixture', kind, data });

const MAP_FARM = [
  ...PLACES_FARM,
  record('dm-1', 'farm.set', {
    mapPhoto: 'pmapfixture',
    mapAreas: [
      { loc: 'Barn', pts: [[0.05, 0.05], [0.45, 0.05], [0.45, 0.45], [0.05, 0.45]] },
      { loc: 'Coop', pts: [[0.5, 0.1], [0.53, 0.1], [0.53, 0.14]] },
      { loc: 'Farm', pts: [[0.1, 0.55], [0.9, 0.55], [0.9, 0.95], [0.1, 0.95]] },
    ],
  }),
  record('dm-2', 'grass.check', { id: 'k1', loc: 'Farm › North', date: '2026-05-20', cm: 20, cond: 'Ready' }),
  record('dm-3', 'grass.check', { id: 'k2', loc: 'Farm › North', date: '2026-06-10', cm: 10, cond: 'Grazed' }),
];

desktopDescribe('the farm map and pastures in the desktop program', true, () => {
  const program = useDesktopProgram();
  const shot = (name: string) => join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, name);

  test('a map with hatched, labelled areas and a paddock page with its report and sparkline', async () => {
    program.plantRecords(MAP_FARM);
    mkdirSync(join(program.dataFolder, 'photos'), { recursive: true });
    copyFileSync(join(repoRoot, 'tests', 'fixtures', 'barn-48x32.jpg'), join(program.dataFolder, 'photos', 'pmapfixture.jpg'));
    const session = await program.start();
    try {
      // The fixture's open problem pops up once after the start; "Later" puts it away.
      await session.run<void>(`
        for (let i = 0; i < 120 && !document.querySelector('[data-pp="close"]'); i++) await new Promise((r) => setTimeout(r, 50));
        document.querySelector('[data-pp="close"]')?.click();
      `);
      const labels = await session.run<string[]>(showAndRead('#/map', '#farmMap .mapLabel.placed', '#farmMap .mapLabel'));
      expect(labels.map((l) => l.replace(/\s+/g, ' '))).toEqual(['Barn 🐐×2', 'Coop 🐔×12', '⚠ Farm 🐑×10']);
      const hatches = await session.run<number>(`return document.querySelectorAll('#farmMap pattern line').length;`);
      expect(hatches).toBe(3);
      await program.screenshot(session, shot('map-desktop.png'));
      const z = await session.run<number>(`
        for (let i = 0; i < 3; i++) document.querySelector('#farmMap [data-zoom="in"]').click();
        await new Promise((r) => setTimeout(r, 800));
        return new DOMMatrix(getComputedStyle(document.querySelector('#farmMap .mapZoom')).transform).a;
      `);
      expect(z).toBeCloseTo(3.375);
      await program.screenshot(session, shot('map-desktop-zoomed.png'));
      const report = await session.run<string[]>(
        showAndRead(`#/pastures/${encodeURIComponent('Farm › North')}`, '#pastPg .seasonReport', '#pastPg .card h2'),
      );
      expect(report).toEqual(['🌱 North Farm › North', '🌱 Grass log', '➡ Moves', '📊 Season report']);
      expect(await session.run<number>(`return document.querySelectorAll('#pastPg svg.sparkline circle').length;`)).toBe(2);
      await session.run<void>(`
        document.querySelector('#pastPg .seasonReport').scrollIntoView();
        await new Promise((r) => setTimeout(r, 800));
      `);
      await program.screenshot(session, shot('paddock-desktop.png'));
    } finally {
      await session.close();
    }
  });
});
