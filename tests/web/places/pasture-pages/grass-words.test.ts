import { describe, expect, test } from 'vitest';
import type { NewRecord } from '../../../../web/core/log/new-record';
import { addWord, removeWord, starterWords } from '../../../../web/places/pasture-pages/grass-words';
import { grassWordsCard } from '../../../../web/places/pasture-pages/grass-words-card';
import { ev, stateOf } from '../../core/support/events';
import type { LogEvent } from '../../../../web/core/log/event';

const AT = '2026-06-01T10:00:00.000Z';
const applied = (base: LogEvent[], evs: readonly NewRecord[]) =>
  stateOf(...base, ...evs.map((r) => ev(r.kind, r.data as Record<string, unknown>, 'pc', AT)));

describe('grass words', () => {
  test('Tall added to the starter words stores all five; back to the starter words stores []', () => {
    const added = addWord(stateOf(), '  Tall ');
    expect(added && 'evs' in added ? added.evs?.map((r) => r.data) : null).toEqual([{ grassWords: ['Short', 'Grazed', 'Recovering', 'Ready', 'Tall'] }]);
    const s = applied([], (added as { evs: NewRecord[] }).evs);
    expect(s.farm.grassWords).toEqual(['Short', 'Grazed', 'Recovering', 'Ready', 'Tall']);
    const back = starterWords() as { evs: NewRecord[]; toast: string };
    expect(back.evs.map((r) => r.data)).toEqual([{ grassWords: [] }]);
    expect(back.toast).toBe('Back to Short, Grazed, Recovering, Ready');
  });

  test.each([
    ['empty does nothing', '   ', null],
    ['a word on the list, any case', 'grazed', { toast: 'That word is already on the list' }],
  ])('add: %s', (_what, typed, want) => {
    expect(addWord(stateOf(), typed)).toEqual(want);
  });

  test('a long word is cut to 40 characters', () => {
    const r = addWord(stateOf(), 'x'.repeat(50)) as { evs: NewRecord[] };
    expect((r.evs[0]!.data as { grassWords: string[] }).grassWords.at(-1)).toBe('x'.repeat(40));
  });

  test('taking off words: the rest is stored; the last one is kept', () => {
    const r = removeWord(stateOf(), 'Grazed') as { evs: NewRecord[] };
    expect(r.evs.map((e) => e.data)).toEqual([{ grassWords: ['Short', 'Recovering', 'Ready'] }]);
    const one = stateOf(ev('farm.set', { grassWords: ['Lush'] }, 'pc', AT));
    expect(removeWord(one, 'Lush')).toEqual({ tell: ['Keep one', 'Keep at least one word (or go back to the starter words).'] });
  });

  test('the card: chips with ✕ for a parent, a lock line for others, hostile words as text', () => {
    const s = stateOf(ev('farm.set', { grassWords: ['<b>x</b>', 'Tall'] }, 'pc', AT));
    const parent = grassWordsCard(s, true);
    expect(parent).toContain('&lt;b&gt;x&lt;/b&gt;');
    expect(parent).toContain('Back to the starter words');
    expect(parent.match(/title="Take it off"/g)).toHaveLength(2);
    const other = grassWordsCard(s, false);
    expect(other).toContain('🔒 Changed on the PC or a parent phone.');
    expect(other).not.toContain('✕');
    expect(grassWordsCard(stateOf(), true)).not.toContain('Back to the starter words');
  });
});
