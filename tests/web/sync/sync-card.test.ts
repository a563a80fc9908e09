// The sync card's markup in each state, the arrivals and their "Took" column; hostile text stays text.
import { describe, expect, test } from 'vitest';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import { syncCard, type SyncCardView } from '../../../web/sync/card/sync-card';
import { arrivalsTable } from '../../../web/sync/card/arrivals-table';
import { shownFarmId, tookText } from '../../../web/sync/card/card-text';
import { deviceCountLine } from '../../../web/sync/devices/devices-card';

const HOSTILE = '<img src=x onerror=alert(1)>';
const config = { url: 'https://relay.example.org/api/barnlow-sync.php', farm: 'ab12cd34ef56ab12cd34ef56ab12cd34', key: 'k', name: HOSTILE, lastSeq: 0, pushed: [], joined: 'j' };

function view(patch: Partial<SyncCardView>): SyncCardView {
  return {
    state: rebuildState([]),
    config: null,
    status: { state: 'off', last: null, msg: '', sent: 0, got: 0 },
    arrivals: [],
    parentMode: true,
    phone: false,
    defaultUrl: config.url,
    ...patch,
  };
}

const text = (html: string) => html.replace(/<[^>]+>/g, ' ').replace(/\s+/g, ' ');

describe('sync off', () => {
  test.each([
    [false, ['Start syncing this farm', 'Join with a code'], ['Start here instead']],
    [true, ['Join with a code', 'This phone has the farm\'s records - Start here instead', "Your farm's records are on the PC?"], ['Start syncing this farm']],
  ])('phone %s', (phone, shown, absent) => {
    const html = syncCard(view({ phone }));
    for (const s of shown) expect(html).toContain(s);
    for (const s of absent) expect(html).not.toContain(s);
    expect(html).toContain('I have a recovery key');
    expect(html).toContain('Test the connection');
  });
});

describe('sync on', () => {
  test.each([
    ['ok', 'on', '✓ Synced with', false],
    ['busy', 'syncing', '✓ Synced with', false],
    ['error', 'problem', '⚠ Synced with', true],
  ] as const)('state %s: chip %s', (state, chip, mark, open) => {
    const html = syncCard(view({ config, status: { state, last: '2026-12-14T09:05:00.000Z', msg: `Trouble ${HOSTILE}` } }));
    expect(html).toContain(`>${chip}</span>`);
    expect(text(html)).toContain(mark);
    expect(html).toContain('Farm ID <b>AB12-CD34</b>');
    expect(html.includes('<details class="syncmore" open>')).toBe(open);
    expect(text(html).includes('Barnlow keeps trying; nothing is lost meanwhile.')).toBe(open);
    expect(html).not.toContain(HOSTILE);
    expect(html).toContain('&lt;img');
  });

  test('parent mode puts the code and key buttons on top; otherwise they sit under More', () => {
    const parent = syncCard(view({ config, parentMode: true, status: { state: 'ok', last: null, msg: '' } }));
    const other = syncCard(view({ config, parentMode: false, status: { state: 'ok', last: null, msg: '' } }));
    expect(parent.indexOf('Show a code')).toBeLessThan(parent.indexOf('<details'));
    expect(other.indexOf('Show a code')).toBeGreaterThan(other.indexOf('<details'));
    expect(parent).toContain('Last sync not yet');
  });

  test('a relay other than the default says it moves by itself', () => {
    expect(syncCard(view({ config: { ...config, url: 'https://other.example.org/x.php' }, status: { state: 'ok' } }))).toContain(
      'moves to the default server by itself',
    );
  });

  test('the paused message shows as the status line', () => {
    const paused = 'Paused - a restore is waiting for Keep or Undo (Settings › Backup)';
    expect(text(syncCard(view({ config, status: { state: 'ok', last: null, msg: paused } })))).toContain(`· ${paused}`);
  });
});

describe('arrivals', () => {
  test.each([
    ['2026-12-14T09:00:05.000Z', '2026-12-14T09:00:00.000Z', '0 s (clocks differ)'],
    ['2026-12-14T09:00:00.000Z', '2026-12-14T09:02:05.000Z', '2 min 5 s'],
    ['2026-12-14T09:00:00.000Z', '2026-12-14T09:01:59.000Z', '119 s'],
    ['not a time', '2026-12-14T09:01:59.000Z', '-'],
  ])('made %s, got %s: %s', (made, got, took) => {
    expect(tookText(made, got)).toBe(took);
  });

  test('the last 12 of the shown kinds, newest first, from the device name, its person or another device', () => {
    const state = rebuildState([
      { id: 'p1', at: '2026-12-01T00:00:00.000Z', dev: 'pc', kind: 'person.set', data: { pid: 'kid', name: 'Emma', role: 'youth' } },
      { id: 'd1', at: '2026-12-01T00:00:01.000Z', dev: 'pc', kind: 'device.set', data: { dev: 'ph', kind: 'phone', name: '', pid: 'kid' } },
    ]);
    const notes = Array.from({ length: 15 }, (_, i) => ({
      kind: i === 3 ? 'note.add' : 'eggs',
      dev: i % 2 ? 'ph' : 'gone',
      made: '2026-12-14T09:00:00.000Z',
      got: '2026-12-14T09:00:10.000Z',
      what: `Eggs ${i} ${HOSTILE}`,
    }));
    const html = arrivalsTable(state, notes);
    expect((html.match(/<tr>/g) ?? []).length - 1).toBe(12);
    expect(html.indexOf('Eggs 14')).toBeLessThan(html.indexOf('Eggs 13'));
    for (const gone of ['Eggs 0 ', 'Eggs 1 ', 'Eggs 3 ']) expect(html).not.toContain(gone);
    expect(html).toContain('Emma');
    expect(html).toContain('another device');
    expect(html).not.toContain(HOSTILE);
    expect(arrivalsTable(state, [])).toContain('Recent arrivals: nothing from another phone / PC yet.');
  });
});

test('the farm id as shown, and the device count line', () => {
  expect(shownFarmId('ab12cd34ef')).toBe('AB12-CD34');
  expect(deviceCountLine(null)).toBe('');
  expect(deviceCountLine({ devices: 3, limit: 10 })).toContain('Devices syncing with this farm: 3 of 10.');
  expect(deviceCountLine({ devices: 2, limit: null })).toContain('Devices syncing with this farm: 2 (no limit while testing).');
});
