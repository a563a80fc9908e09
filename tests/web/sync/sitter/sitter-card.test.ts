// The sitter links card's markup and the link form's reading: which links are listed, their states,
// the lock and left-out notes, and the form's refusals.
import { describe, expect, test } from 'vitest';
import { rebuildState } from '../../../../web/core/log/rebuild-state';
import type { SitterLink } from '../../../../web/core/state/types/devices';
import { linkStateText, sitterLinksCard, type SitterCardFacts } from '../../../../web/sync/sitter/sitter-card';
import { readSitterForm, type SitterFormValues } from '../../../../web/sync/sitter/sitter-form';
import { sitterMessage } from '../../../../web/sync/sitter/sitter-share';
import { SITTER_PERMS_DEFAULT } from '../../../../web/sync/sitter/sitter-perms';

const TODAY = '2026-12-14';

function link(sid: string, fields: Partial<SitterLink> = {}): Record<string, unknown> {
  return { sid: sid.padEnd(22, 'x'), secret: 's'.repeat(32), name: 'Sam', from: '2026-12-13', to: '2026-12-16', pin: '4821', ...fields };
}

function facts(links: Record<string, unknown>[], more: Partial<SitterCardFacts> = {}): SitterCardFacts {
  const events = links.map((data, i) => ({ id: `e${i}`, at: `2026-12-0${i + 1}T10:00:00.000Z`, dev: 'pc', kind: 'sitter.link', data }));
  return { state: rebuildState(events), parent: true, syncOn: true, today: TODAY, skipped: () => 0, lockedUntil: () => 0, ...more };
}

/** The card's rows by link id: the cells' text and the buttons' labels. */
function rowsOf(html: string): Map<string, { cells: string[]; buttons: string[] }> {
  const rows = new Map<string, { cells: string[]; buttons: string[] }>();
  for (const m of html.matchAll(/<tr data-sit="([^"]+)">(.*?)<\/tr>/g)) {
    const cells = [...m[2]!.matchAll(/<td[^>]*>(.*?)<\/td>/g)].map((c) => plain(c[1]!));
    const buttons = [...m[2]!.matchAll(/<button[^>]*>(.*?)<\/button>/g)].map((b) => b[1]!);
    rows.set(m[1]!.replace(/x+$/, ''), { cells, buttons });
  }
  return rows;
}

const plain = (html: string) => html.replace(/<[^>]+>/g, ' ').replace(/\s+/g, ' ').trim();
const names = (html: string) => [...rowsOf(html).values()].map((r) => r.cells[0]);

describe('the card', () => {
  test('is drawn only on a parent device', () => {
    expect(sitterLinksCard(facts([], { parent: false }))).toBe('');
    expect(sitterLinksCard(facts([]))).toContain('<h2>🔗 Farm sitter links</h2>');
  });

  test('without sync it says to turn sync on and the new-link button is off', () => {
    const html = sitterLinksCard(facts([], { syncOn: false }));
    expect(html).toContain("Turn on Sync (above) first - the link works through the farm's sync server.");
    expect(html).toMatch(/<button[^>]*id="sitNew" disabled>\+ New sitter link<\/button>/);
    expect(sitterLinksCard(facts([]))).toMatch(/<button[^>]*id="sitNew">/);
  });

  test('lists live links and those ended at most 30 days ago, newest made first', () => {
    const html = sitterLinksCard(facts([
      link('old31', { name: 'Ended 31', from: '2026-11-01', to: '2026-11-13' }),
      link('old30', { name: 'Ended 30', from: '2026-11-01', to: '2026-11-14' }),
      link('live', { name: 'Live' }),
    ]));
    expect(names(html)).toEqual(['Live', 'Ended 30']);
    expect(rowsOf(html).get('old30')!.cells[3]).toBe('Finished');
  });

  test('a stopped link has no buttons; a link without a PIN says none', () => {
    const rows = rowsOf(sitterLinksCard(facts([link('stop', { stopped: true } as never), link('nopin', { pin: '' })])));
    expect(rows.get('stop')).toMatchObject({ buttons: [] });
    expect(rows.get('stop')!.cells[3]).toBe('Stopped');
    expect(rows.get('stop')!.cells[2]).toBe('4821');
    expect(rows.get('nopin')).toMatchObject({ buttons: ['Copy link', 'Edit', 'Stop'] });
    expect(rows.get('nopin')!.cells[2]).toBe('none');
  });

  test.each([
    ['2026-12-15', '2026-12-16', 'Starts Dec 15'],
    ['2026-12-10', '2026-12-13', 'Running'],
    ['2026-12-10', '2026-12-12', 'Finished'],
  ])('from %s to %s reads "%s"', (from, to, text) => {
    expect(linkStateText({ from, to } as SitterLink, TODAY)).toBe(text);
  });

  test('the wrong-PIN lock and the left-out count are shown under the state', () => {
    const rows = rowsOf(sitterLinksCard(facts([link('lock')], { lockedUntil: () => Date.UTC(2026, 11, 14, 15, 30), skipped: () => 3 })));
    const row = rows.get('lock')!;
    expect(row.cells[3]).toContain('🔒 Locked by wrong PINs - it opens again by itself at');
    expect(row.buttons).toContain('Unlock now');
    expect(row.cells[3]).toContain('⚠ 3 things the sitter sent were left out (outside the link&#39;s dates, an animal / chore / feed not in the link, or impossible numbers)');
    const one = sitterLinksCard(facts([link('one')], { skipped: () => 1 }));
    expect(one).toContain('⚠ 1 thing the sitter sent was left out');
  });

  test("a hostile sitter's name is shown as text", () => {
    const html = sitterLinksCard(facts([link('evil', { name: '<img src=x onerror=alert(1)>' })]));
    expect(html).not.toContain('<img');
    expect(names(html)).toEqual(['&lt;img src=x onerror=alert(1)&gt;']);
  });
});

describe('the form', () => {
  const good: SitterFormValues = {
    name: ' Sam ', from: '2026-12-14', to: '2026-12-17', pids: [], perms: { ...SITTER_PERMS_DEFAULT },
    phone: '', vet: ' Dr B ', vetPhone: '', note: '',
  };

  test.each([
    [{ name: '  ' }, "Type the sitter's name"],
    [{ from: '' }, 'Type the first and last day (MM/DD/YYYY)'],
    [{ to: '2026-12-13' }, 'The last day is before the first day'],
    [{ to: '2027-03-15' }, 'A sitter link can be up to 90 days'],
  ])('%o is refused with "%s"', (change, error) => {
    expect(readSitterForm({ ...good, ...change })).toEqual({ error });
  });

  test('90 days is allowed and the texts are trimmed', () => {
    expect(readSitterForm({ ...good, to: '2027-03-14' })).toMatchObject({ name: 'Sam', vet: 'Dr B', to: '2027-03-14' });
  });

  test("the message to the sitter carries the address and never the PIN", () => {
    const l = { sid: 'S'.repeat(22), secret: 'k'.repeat(32), name: 'Sam', from: '2026-12-14', to: '2026-12-17', pin: '4821' } as SitterLink;
    const text = sitterMessage(l, TODAY);
    expect(text).toMatch(/^Hi Sam, here's the farm link for Dec 14 - Dec 17: https:\/\/\S+\/sit\/#S{22}\.k{32}\nI'll tell you the PIN\.\n/);
    expect(text).not.toContain('4821');
    expect(sitterMessage({ ...l, pin: '' }, TODAY)).not.toContain('PIN');
  });
});
