import { describe, expect, test } from 'vitest';
import { meatBatchCardHtml, type BatchCardContext } from '../../../../web/business/meat/meat-batch-card';
import { meatBatchTable } from '../../../../web/business/meat/meat-batch-table';
import { meatBatchEconomics } from '../../../../web/business/meat/meat-economics';
import type { AppState } from '../../../../web/core/state/app-state';
import { HOSTILE } from '../../../support/hostile';
import { batchOf, lost, money, proc, sale, stateOf } from './support';

const TODAY = '2026-06-20';
const ctx = (more: Partial<BatchCardContext> = {}): BatchCardContext => ({
  today: TODAY, parent: true, fixes: (id) => `<span data-fixfor="${id}"></span>`, procEvent: (id) => `ev-${id}`, ...more,
});
const card = (state: AppState, more: Partial<BatchCardContext> = {}, uid = 'b1'): string => {
  const unit = state.units.get(uid)!;
  return meatBatchCardHtml(state, unit, meatBatchEconomics(state, unit, TODAY)!, ctx(more));
};
/** The words of markup, tags dropped and entities read back. */
const words = (html: string): string => html.replace(/<[^>]+>/g, '').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
  .replace(/&#39;/g, "'").replace(/&amp;/g, '&');
const firstLine = (html: string): { cls: string; text: string } => {
  const m = /<p class="([^"]+)">(.*?)<\/p>/.exec(html)!;
  return { cls: m[1]!, text: words(m[2]!) };
};
const heading = (html: string): string => words(/<h3>(.*?)<\/h3>/.exec(html)![1]!);
const batchButtons = (html: string): string[] => [...html.matchAll(/data-batch="(\w+)"/g)].map((m) => m[1]!);
const statBoxes = (html: string): string[] => [...html.matchAll(/<div class="stat[^"]*"><b>(.*?)<\/b><span>(.*?)<\/span><\/div>/g)].map((m) => `${words(m[2]!)}=${words(m[1]!)}`);

describe('batch card', () => {
  test('a batch whose last birds are sold live after its processing day is closed as processed; culled birds are counted', () => {
    const state = stateOf(batchOf('b1', 10, '2026-05-01'), lost('b1', 1, '2026-06-01', 'Leg problems (Culled)'), proc('b1', 'p1', '2026-06-10', 6),
      lost('b1', 3, '2026-06-12', 'Sold live - Ann'));
    expect(state.units.get('b1')).toMatchObject({ count: 0, status: 'butchered', statusDate: '2026-06-12', statusReason: 'processed' });
    const boxes = statBoxes(card(state));
    expect(boxes).toEqual(expect.arrayContaining(['Left=0', 'Culled=1', 'Processed=6', 'Sold live=3']));
    // Without a processing day, selling the last birds live leaves the group as it was.
    const unprocessed = stateOf(batchOf('b2', 3, '2026-05-01'), lost('b2', 3, '2026-06-12', 'Sold live'));
    expect(unprocessed.units.get('b2')!.status).toBe('active');
  });

  test.each([
    ['3 days ahead', '2026-06-23', 'warn', 'due'], ['8 days ahead', '2026-06-28', 'muted', 'due'],
    ['today', TODAY, 'warn', 'today'], ['2 days ago', '2026-06-18', 'bad', 'was due'],
  ])('processing %s is marked %s', (_n, procDue, tone, said) => {
    const line = firstLine(card(stateOf(batchOf('b1', 10, '2026-05-01', { procDue }))));
    expect(line.cls).toBe(tone);
    expect(line.text).toContain(said);
  });

  test('age and weeks at processing when hatched; none without a hatch date', () => {
    const withHatch = card(stateOf(batchOf('b1', 10, '2026-05-01', { hatched: '2026-04-30', procDue: '2026-06-23' })));
    expect(heading(withHatch)).toBe('🍗 Meat batch day 50 · 7 weeks old 2 days');
    expect(words(withHatch)).toContain('(7 weeks old then)');
    expect(heading(card(stateOf(batchOf('b1', 10, '2026-05-01'))))).toBe('🍗 Meat batch day 50');
  });

  test('buttons by mode and birds left; processing days carry their fix buttons', () => {
    const growing = stateOf(batchOf('b1', 10, '2026-05-01'));
    const ids = batchButtons;
    expect(ids(card(growing))).toEqual(['loss', 'proc', 'sell', 'edit']);
    expect(ids(card(growing, { parent: false }))).toEqual(['loss']);
    const done = stateOf(batchOf('b1', 10, '2026-05-01'), proc('b1', 'p1', '2026-06-10', 10, { where: 'processor', who: 'Valley', hours: 2 }));
    const html = card(done);
    expect(ids(html)).toEqual(['sell', 'edit']);
    expect(html).toContain('data-fixfor="ev-p1"');
    expect(words(html)).toContain('10 birds at Valley · 2 h');
    expect(heading(html)).toContain('done');
  });

  test('freezer box, loss so far and the numbers', () => {
    const state = stateOf(
      batchOf('b1', 20, '2026-05-01'), lost('b1', 2, '2026-05-03', 'Sold live'), proc('b1', 'p1', '2026-06-10', 18, { dressedKg: 45 }),
      money('m1', { uid: 'b1', category: 'animal purchase', amount: 300 }), sale('s1', 'b1', 'bird', 15, 150),
    );
    const html = card(state);
    const boxes = statBoxes(html);
    expect(boxes).toContain('Whole birds not sold=3');
    expect(boxes).toContain('Loss so far=-$150.00');
    expect(boxes).toContain('Cost a lb dressed=$2.72');
    expect(words(/<details.*<\/details>/.exec(html)![0])).toContain('Whole birds$150.00 15 birds');
  });

  test.each(HOSTILE.slice(0, 3))('hostile text stays text: %s', (text) => {
    const state = stateOf(batchOf('b1', 10, '2026-05-01', { hatchery: text, tracking: text, trackUrl: 'https://t.example/x' }, { name: text }),
      proc('b1', 'p1', '2026-06-01', 2, { where: 'processor', who: text, note: text }));
    const html = card(state) + meatBatchTable(state, TODAY);
    expect(html).not.toMatch(/<(script|img|svg)/);
    expect(words(html)).toContain(text);
  });
});

describe('batch table', () => {
  test('nothing without batches; rows latest first with growing and done figures', () => {
    expect(meatBatchTable(stateOf(), TODAY)).toBe('');
    const state = stateOf(
      batchOf('old', 10, '2026-03-01'), proc('old', 'p1', '2026-04-30', 10, { liveKg: 30 }), money('m1', { uid: 'old', category: 'animal purchase', amount: 50 }),
      batchOf('new', 20, '2026-06-01', { procDue: '2026-07-27' }), lost('new', 1, '2026-06-02', 'Died'),
    );
    const rows = [...meatBatchTable(state, TODAY).matchAll(/<tr data-batch-uid[^>]*>(.*?)<\/tr>/g)]
      .map((r) => [...r[1]!.matchAll(/<td[^>]*>(.*?)<\/td>/g)].map((c) => words(c[1]!)));
    expect(rows[0]).toEqual(['🐔 new (Growing, due Jul 27)', expect.any(String), '20', '1 (5%)', '19', '-', '-', '-', '-']);
    expect(rows[1]!.slice(2)).toEqual(['10', '0 (0%)', '60', '-', '$5.00', '-', '-$50.00']);
  });
});
