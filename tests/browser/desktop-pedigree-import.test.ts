import { expect, test } from 'vitest';
import { join } from 'node:path';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { lineMaker, recordsIn } from './support/record-file';
import { BELLA_PAPERS, papersItems, papersPdf } from '../web/animals/support/papers-fixture';

// Imports in the real program: pedigree papers from a PDF (the PDF library and its worker load from the
// program's own pages under WebKitGTK) added in one batch, and a spreadsheet import's toast that stays.

const line = lineMaker('dp', '2026-05-01T08:00:00.000Z');
const rabbit = (uid: string, data: Record<string, unknown>): string =>
  line('unit.add', { uid, kind: 'animal', species: 'rabbit', status: 'active', ...data });
const FARM = [
  line('farm.set', { name: 'Hillside Farm', units: 'imperial' }),
  line('terms.ok', { v: 1, by: 'Ann' }),
  rabbit('bella', { name: 'Bella', tag: 'HT12', sex: 'F' }),
  rabbit('sam', { name: 'Sammy', tag: 'S1', sex: 'M' }),
];

/** In-page lines: opens the route, and defines until(find), which waits up to 20 s for what find finds. */
const OPEN_ROUTE = (route: string): string => `
  history.replaceState(null, '', '${route}');
  window.dispatchEvent(new HashChangeEvent('hashchange'));
  const until = async (find) => {
    for (let i = 0; i < 400; i++) {
      const found = find();
      if (found) return found;
      await new Promise((r) => setTimeout(r, 50));
    }
    return null;
  };
`;

/** Opens the card, hands its PDF input the file as a person's pick would, and waits for the check. */
const PICK_PDF = `
  const [base64] = args;
  ${OPEN_ROUTE('#/settings/animals')}
  const input = await until(() => document.querySelector('#pedImportCard .pedFile'));
  if (!input) return { error: 'no card' };
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const picked = new DataTransfer();
  picked.items.add(new File([bytes], 'bella.pdf', { type: 'application/pdf' }));
  input.files = picked.files;
  input.dispatchEvent(new Event('change'));
  const title = await until(() => document.querySelector('.modal h2'));
  return {
    title: title ? title.textContent : null,
    body: document.querySelector('.modal .mbody p')?.textContent ?? null,
    rows: document.querySelectorAll('.modal tbody tr').length,
  };
`;

const IMPORT = `
  document.getElementById('mSave').click();
  for (let i = 0; i < 200 && !location.hash.startsWith('#/animal/'); i++) await new Promise((r) => setTimeout(r, 50));
  return location.hash;
`;

/** Imports a CSV through the spreadsheet card, then says which toast shows 1.5 s after "Add". */
const SHEET_TOAST = `
  const [csv] = args;
  ${OPEN_ROUTE('#/settings/backup')}
  const input = await until(() => document.getElementById('impFile'));
  const picked = new DataTransfer();
  picked.items.add(new File([csv], 'farm.csv', { type: 'text/csv' }));
  input.files = picked.files;
  input.dispatchEvent(new Event('change'));
  const save = await until(() => document.querySelector('.modal #mSave'));
  save.click();
  await new Promise((r) => setTimeout(r, 1500));
  return document.querySelector('.toast')?.textContent ?? null;
`;

desktopDescribe('imports in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('the PDF is read, checked and added in one batch', async () => {
    program.plantRecords(FARM);
    const session = await program.start();
    try {
      await new Promise((r) => setTimeout(r, 1500));
      const pdf = Buffer.from(papersPdf(papersItems(BELLA_PAPERS, ["Hill Top's Rabbitry"]))).toString('base64');
      expect(await session.run(PICK_PDF, pdf)).toEqual({
        title: 'Import a pedigree - Check it first',
        body: expect.stringMatching(/^6 animals on this Everbreed pedigree \(papers from Hill Top's Rabbitry\)\. /),
        rows: 6,
      });
      await program.screenshot(session, join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, 'pedigree-check-desktop.png'));
      expect(await session.run(IMPORT)).toBe('#/animal/bella');
      const added = recordsIn(program.dataFolder).slice(FARM.length).filter((event) => event.kind.startsWith('unit.'));
      expect(added.map((event) => event.kind)).toEqual(['unit.add', 'unit.add', 'unit.add', 'unit.add', 'unit.edit', 'unit.edit', 'unit.edit']);
      expect(new Set(added.map((event) => event.at)).size).toBe(1);
    } finally {
      await session.close();
    }
  }, 300_000);

  test('the toast of a spreadsheet import stays while Settings is drawn again', async () => {
    program.plantRecords(FARM);
    const session = await program.start();
    try {
      await new Promise((r) => setTimeout(r, 1500));
      expect(await session.run(SHEET_TOAST, 'Name,Species\nClover,Rabbits\n')).toBe('Added 1 row.');
    } finally {
      await session.close();
    }
  }, 300_000);
});
