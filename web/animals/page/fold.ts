// Cards of a page that fold shut by a tap on their heading; the state is kept per device under
// "wbq-fold": card title -> true when folded open, false when folded shut.
import { $$ } from '../../core/kit/dom';
import { isRecord } from '../../core/state/event-data';
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';

export const FOLD_KEY = 'wbq-fold';

function readFolds(): Record<string, boolean> {
  try {
    const parsed: unknown = JSON.parse(readKeyQuietly(FOLD_KEY) ?? '{}');
    return isRecord(parsed) ? (parsed as Record<string, boolean>) : {};
  } catch {
    return {};
  }
}

/**
 * A heading's key: its first text (the whole heading without one), cut at " for " and then at the
 * first "·" or "(", trimmed. "Reminders for Daisy" and "Weights (3)" read "Reminders" and "Weights".
 */
export function foldKey(heading: string): string {
  let key = heading;
  const forAt = key.indexOf(' for ');
  if (forAt >= 0) key = key.slice(0, forAt);
  const cut = key.search(/[·(]/);
  if (cut >= 0) key = key.slice(0, cut);
  return key.trim();
}

function headingText(h: HTMLElement): string {
  for (const node of h.childNodes) if (node.nodeType === Node.TEXT_NODE && node.textContent?.trim()) return node.textContent;
  return h.textContent ?? '';
}

const CONTROLS = 'button, a, input, select, textarea, label';

/** Makes every card directly in `.prof` (or its `.grid2` rows) with a heading of its own foldable. */
export function foldSections(root: ParentNode, shutByDefault: readonly string[]): void {
  const cards = $$<HTMLElement>('.prof > *, .prof > .grid2 > *', root);
  for (const card of cards) {
    const heading = [...card.children].find((c): c is HTMLElement => c.tagName === 'H3');
    if (!heading) continue;
    const key = foldKey(headingText(heading));
    const stored = readFolds()[key];
    const shut = typeof stored === 'boolean' ? !stored : shutByDefault.some((t) => key.startsWith(t));
    card.classList.add('fold');
    card.classList.toggle('shut', shut);
    heading.addEventListener('click', (e) => {
      if ((e.target as Element).closest(CONTROLS)) return;
      const nowShut = card.classList.toggle('shut');
      writeKeyQuietly(FOLD_KEY, JSON.stringify({ ...readFolds(), [key]: !nowShut }));
    });
  }
}
