import { describe, expect, test } from 'vitest';
import { addDays } from '../../../web/core/dates';
import { cheerButton, cheerLine, lastCheerLine } from '../../../web/chores/cheers/cheer-markup';
import { cheerDialogParts } from '../../../web/chores/cheers/cheer-dialog';
import { confettiPieces } from '../../../web/chores/cheers/confetti-pieces';
import { CONFETTI_COLOURS, CONFETTI_EMOJI, CONFETTI_STYLES } from '../../../web/chores/cheers/confetti-styles';
import { HOSTILE } from '../../support/hostile';
import { ev } from '../core/support/events';
import { choreSet, farmWith, person } from './support';

const DATE = '2026-06-19';
const cheer = (date: string, msg: string, by = 'mom') => ev('chore.cheer', { cid: 'c', date, to: 'ann', by, msg }, 'pc', `${date}T20:00:00.000Z`);

/** A small seeded generator (mulberry32), so each run draws the same pieces. */
function seeded(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

describe('cheer markup', () => {
  const state = farmWith(person('ann'), person('mom', 'parent'), choreSet('c'), cheer(DATE, '⭐ Awesome!'));

  test.each([
    [DATE, false, '👍✓', ' on', 'Change your 👍'], [DATE, true, '👍 Sent ✓', ' on', 'Change your 👍'],
    ['2026-06-18', false, '👍', '', 'Send them a 👍 or a message'], ['2026-06-18', true, '👍 Cheer', '', 'Send them a 👍 or a message'],
  ])('button on %s (long %s)', (date, long, label, on, title) => {
    const html = cheerButton(state, 'c', date, 'ann', long);
    expect(html).toContain(`class="mini chcheer${on}"`);
    expect(html).toContain(`title="${title}">${label}</button>`);
  });

  test('the line under the done card, with the parent', () => {
    expect(cheerLine(state, 'c', DATE)).toBe('<div class="cheerline">⭐ Awesome! - mom</div>');
    expect(cheerLine(state, 'c', '2026-06-18')).toBe('');
  });

  test.each([[14, true], [15, false], [1, true], [0, false]])('last time\'s cheer %i days older shows: %s', (days, shows) => {
    const s = farmWith(person('mom', 'parent'), choreSet('c'), cheer(addDays(DATE, -days), 'Nice'), cheer(addDays(DATE, -40), 'Old'));
    expect(lastCheerLine(s, 'c', DATE)).toBe(shows ? '<div class="cheerline muted">💬 Last time mom said: Nice</div>' : '');
  });

  test('the dialog names the child, else "They"', () => {
    expect(cheerDialogParts('Ann', 'Water')).toEqual({ title: '👍 To Ann - Water', line: 'Ann gets it on their phone, and it shows next time the chore comes up.' });
    expect(cheerDialogParts('', '')).toEqual({ title: '👍 Cheer - Chore', line: 'They get it on the phone, and it shows next time the chore comes up.' });
  });

  test.each(HOSTILE.map((t) => [t]))('hostile message %# shows as text', (text) => {
    const s = farmWith(ev('person.set', { pid: 'mom', name: text, role: 'parent', active: true }, 'pc', '2024-01-01T00:00:00Z'), choreSet('c'),
      cheer(DATE, text), cheer('2026-06-18', text));
    const html = cheerLine(s, 'c', DATE) + lastCheerLine(s, 'c', DATE) + cheerButton(s, text, text, text, true);
    expect(html).not.toMatch(/<(script|img|svg|iframe)/i);
  });
});

describe('confetti pieces', () => {
  test.each([
    ['rain', 90, [90]], ['streamers', 90, [50]], ['emoji', 90, [41]], ['cannons', 140, [140]], ['cannons', 91, [92]],
  ] as const)('%s of %i', (style, count, [pieces]) => {
    expect(confettiPieces(count, style, seeded(1))).toHaveLength(pieces);
  });

  test('a burst has two or three sources of round(count / sources) pieces, each late by 0.35 s more', () => {
    const sizes = new Set<number>();
    for (let seed = 1; seed < 40; seed += 1) {
      const pieces = confettiPieces(140, 'burst', seeded(seed));
      sizes.add(pieces.length);
      const delays = [...new Set(pieces.map((p) => p.delay))];
      expect(delays).toEqual(delays.length === 2 ? [0, 0.35] : [0, 0.35, 0.7]);
    }
    expect(sizes).toEqual(new Set([140, 141]));
  });

  test('every value stays in its range; colours and shapes take turns', () => {
    for (const style of CONFETTI_STYLES) {
      for (const p of confettiPieces(120, style, seeded(7), style === 'emoji' ? ['🐐'] : undefined)) {
        expect(CONFETTI_COLOURS).toContain(p.colour);
        expect(p.delay).toBeGreaterThanOrEqual(0);
        if (style === 'rain') expect([p.x >= 0 && p.x <= 100, Math.abs(p.dx) <= 20, Math.abs(p.turn) <= 360, p.flip >= 540 && p.flip <= 1440, p.dur >= 1.6 && p.dur <= 3, p.delay <= 0.4]).not.toContain(false);
        if (style === 'streamers') expect([p.w === 5, p.h! >= 26 && p.h! <= 44, p.dur >= 2.4 && p.dur <= 3.4]).not.toContain(false);
        if (style === 'emoji') expect([p.x <= 96, p.size! >= 20 && p.size! <= 36, Math.abs(p.dx) <= 12, p.dur >= 2 && p.dur <= 3.2, p.delay <= 0.5]).not.toContain(false);
        if (style === 'cannons') expect([p.y === 98, Math.abs(p.dx) >= 10 && Math.abs(p.dx) <= 55, -p.dy >= 35 && -p.dy <= 85, p.delay <= 0.15]).not.toContain(false);
      }
    }
    const rain = confettiPieces(24, 'rain', seeded(3));
    expect(rain.map((p) => p.colour)).toEqual([...CONFETTI_COLOURS, ...CONFETTI_COLOURS]);
    expect(rain.filter((p) => p.round)).toHaveLength(8);
    expect(confettiPieces(20, 'emoji', seeded(3), ['🐐']).map((p) => p.emoji)).toEqual(['🐐', '🐐', '⭐', '🎉', '🐐', '🐐', '⭐', '🎉', '🐐']);
    expect(confettiPieces(30, 'emoji', seeded(3)).map((p) => p.emoji)).toEqual([...CONFETTI_EMOJI, CONFETTI_EMOJI[0], CONFETTI_EMOJI[1]]);
  });
});
