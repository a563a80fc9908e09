import { expect, test } from 'vitest';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { eventLine } from '../../web/core/log/event';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';
import { LONG_WORD, printEvents, QUEEN } from '../web/business/print/print-farm';

// The Print page and the printed pedigree in the real program: drawn, a PDF saved through the host
// into the export folder and read back by qpdf and poppler. BARNLOW_SHOT_DIR keeps the pictures.
const TERMS = JSON.stringify({ id: 'dp-terms', at: '2026-05-01T09:00:00.000Z', dev: 'pc', kind: 'terms.ok', data: { v: 1, by: 'Ann' } });

/**
 * Goes to the route, waits for the selector, presses the output button and answers the message line.
 * Each wait allows a minute: a PDF saved through the host on a busy machine has taken more than ten seconds.
 */
const SAVE = `
  const [route, selector, heading, button, line] = args;
  location.hash = route;
  for (let i = 0; i < 1200 && document.querySelector(selector)?.textContent !== heading; i++) await new Promise((r) => setTimeout(r, 50));
  document.querySelector('[data-out="' + button + '"]').click();
  for (let i = 0; i < 1200 && !/Saved to|A new email|Couldn't/.test(document.querySelector(line)?.textContent ?? ''); i++) {
    await new Promise((r) => setTimeout(r, 50));
  }
  return { message: document.querySelector(line)?.textContent ?? '', heading: document.querySelector(selector)?.textContent ?? '',
           overflow: document.documentElement.scrollWidth > document.documentElement.clientWidth };
`;

const run = (cmd: string, ...args: string[]): string => execFileSync(cmd, args, { encoding: 'utf8' });

desktopDescribe('printing in the desktop program', true, () => {
  const program = useDesktopProgram();
  const shot = (name: string) => join(process.env.BARNLOW_SHOT_DIR ?? program.dataHome, name);

  test('#/print draws the summary list and saves it as a PDF into the export folder; the pedigree too', async () => {
    program.plantRecords([...printEvents().map(eventLine), TERMS]);
    const session = await program.start();
    await session.run(`while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50)); return null;`);
    await session.resize(1100, 900);
    const list = await session.run<{ message: string; heading: string; overflow: boolean }>(SAVE, '#/print', '.recpage h2', 'All animals - summary', 'save', '#prMsg');
    expect(list.heading).toBe('All animals - summary');
    const folder = /^Saved to (.*)$/.exec(list.message)?.[1];
    expect(folder, list.message).toMatch(/Barnlow Exports\/All animals list \d{4}-\d\d-\d\d$/);
    const file = join(folder!, 'All animals list.pdf');
    expect(run('qpdf', '--check', file)).toContain('No syntax or stream encoding errors found');
    expect(run('pdfinfo', file)).toMatch(/Title:\s+All animals - summary\n[\s\S]*Pages:\s+1\n/);
    const text = run('pdftotext', '-layout', file, '-');
    for (const t of ['Goats (6)', 'Sheep (1)', 'Zoë “Belle” <Queen> &', 'Élodie', `O'Brien's "Pip"`]) expect(text).toContain(t);
    await program.screenshot(session, shot('desktop-print-1100.png'));

    await session.resize(390, 820);
    const one = await session.run<{ message: string; heading: string; overflow: boolean }>(SAVE, '#/print/animal/g1', '.recpage h2', `${QUEEN} (G<1>&)`, 'save', '#prMsg');
    expect(one.heading).toBe(`${QUEEN} (G<1>&)`);
    expect(one.overflow).toBe(false);
    await program.screenshot(session, shot('desktop-print-390.png'));
    const record = join(/^Saved to (.*)$/.exec(one.message)![1]!, 'Record Zoë Belle Queen  Co.pdf');
    expect(existsSync(record), one.message).toBe(true);
    expect(run('qpdf', '--check', record)).toContain('No syntax or stream encoding errors found');
    const recordText = run('pdftotext', '-layout', record, '-');
    // The long name runs over two lines of the narrow "With" column.
    for (const t of ['Withdrawal holds', 'Breeding & births', 'Milk', LONG_WORD.slice(0, 20)]) expect(recordText).toContain(t);

    await session.resize(1100, 900);
    const ped = await session.run<{ message: string; heading: string; overflow: boolean }>(SAVE, '#/pedigree/kid', '.pedsheet h2', 'Kid & <Co>', 'save', '#pedMsg');
    expect(ped.heading).toBe('Kid & <Co>');
    const pedFile = join(/^Saved to (.*)$/.exec(ped.message)![1]!, 'Pedigree Kid  Co.pdf');
    expect(run('qpdf', '--check', pedFile)).toContain('No syntax or stream encoding errors found');
    const pedText = run('pdftotext', '-layout', pedFile, '-');
    for (const t of ['Parents', 'Grandparents', QUEEN, 'Page 1 of 1']) expect(pedText).toContain(t);
    await program.screenshot(session, shot('desktop-pedigree-1100.png'));
  });
});
