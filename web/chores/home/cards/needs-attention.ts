// "Needs attention": every warning of the farm in a fixed order, then the Late and Today reminders.
// Lines of other subsystems come through the home card place at their order; the lines built here
// or next door are called directly at theirs.
import { approvalBanner, myDecisionsBanner, wireApprovalBanner } from '../../../core/fixes/change-requests';
import { $, $$ } from '../../../core/kit/dom';
import { esc } from '../../../core/kit/escape';
import { firstRowsPage, wireRowPages } from '../../../core/kit/paged-rows';
import { keepRowsShown, rowsShown } from '../../../core/kit/rows-shown';
import { cardsAt, drawCard, type ShellCard } from '../../../core/shell/card-registry';
import type { AppState } from '../../../core/state/app-state';
import { keepApartWarning } from '../../../health';
import { withdrawalsPreview } from '../../../health';
import { equipmentDueLine } from '../../../places';
import { problemList, wireProblemList } from '../../../places';
import { yqcaLine } from '../../../youth';
import { feedMeasureLine, restoreWaitingLine, wrongDateLine } from './attention-lines';

export interface AttentionContext {
  state: AppState;
  today: string;
  parent: boolean;
  kids: boolean;
  device: string;
  now: number;
}

/** A reminder section as the card shows it: its label, its number of rows and the markup of row i. */
export interface ReminderSection {
  label: string;
  total: number;
  /** Made only for the rows drawn: a long "Late" list is drawn a page at a time. */
  row: (i: number) => string;
}

/** Notices of the home card place drawn at the top of the page, not in this card. */
export const TOP_NOTICES: ReadonlySet<string> = new Set(['doneBy', 'reportcard', 'snapshotNotice', 'photoReview']);

const SHOWN_ROWS = 3;

interface Line {
  order: number;
  html: (ctx: AttentionContext) => string;
  wire?: (root: HTMLElement, redraw: () => void) => void;
}

const BUILT_LINES: readonly Line[] = [
  { order: 10, html: (c) => problemList(c.state, undefined, c.parent, c.device, c.today), wire: (root) => wireProblemList(root) },
  { order: 30, html: (c) => approvalBanner(c.state), wire: (root, redraw) => wireApprovalBanner(root, redraw) },
  { order: 60, html: (c) => keepApartWarning(c.state) },
  { order: 70, html: (c) => yqcaLine(c.state, c.today, c.parent && !c.kids) },
  { order: 80, html: (c) => equipmentDueLine(c.state, c.kids, c.today) },
  { order: 90, html: (c) => withdrawalsPreview(c.state, c.today) },
  { order: 100, html: (c) => restoreWaitingLine(c.parent, c.kids) },
  { order: 110, html: (c) => wrongDateLine(c.state, c.device, c.now, c.kids) },
  { order: 120, html: (c) => feedMeasureLine(c.state, c.parent) },
  { order: 130, html: (c) => myDecisionsBanner(c.state) },
];

function registeredLine(card: ShellCard): Line {
  return {
    order: card.order,
    html: (c) => (card.parentOnly && !c.parent ? '' : drawCard(card, c.state)),
    wire: card.wire ? (root, redraw) => card.wire!(root, () => redraw()) : undefined,
  };
}

function attentionLines(): Line[] {
  const registered = cardsAt('home').filter((card) => !TOP_NOTICES.has(card.key)).map(registeredLine);
  return [...BUILT_LINES, ...registered].sort((a, b) => a.order - b.order);
}

export function needsAttention(ctx: AttentionContext, sections: readonly ReminderSection[]): string {
  const lines = attentionLines().map((line) => line.html(ctx)).filter((html) => html !== '');
  const total = sections.reduce((n, s) => n + s.total, 0);
  const reminders = sections.map((s, at) => {
    if (s.total === 0) return '';
    let rows = '';
    for (let i = 0; i < Math.min(SHOWN_ROWS, s.total); i++) rows += s.row(i);
    const rest = s.total > SHOWN_ROWS ? `<div class="nmore" data-sec="${at}" hidden></div>` : '';
    return `<div class="tsec"><h3>${esc(s.label)} <small>${s.total}</small></h3>${rows}${rest}</div>`;
  }).join('');
  const body = lines.length === 0 && total === 0
    ? '<p class="muted">Nothing needs you right now 👍</p>'
    : lines.map((html, i) => `<div class="nline" data-n="${i}">${html}</div>`).join('') + reminders +
      (total > SHOWN_ROWS
        ? `<button type="button" class="mini" id="hShowAll">Show all ${total} reminders</button>` : '');
  return `<div class="card natt"><h3>⚠ Needs attention</h3>${body}</div>`;
}

/** The name under which the card keeps being opened by "Show all" while its page is drawn again. */
const ALL_REMINDERS = 'natt-all';

/**
 * Wires the card. "Show all" opens each section's further rows a page at a time: they are made
 * only then, and wired with `wireRows`. Opened, the card opens again when its page is drawn again.
 */
export function wireNeedsAttention(
  root: HTMLElement,
  redraw: () => void,
  sections: readonly ReminderSection[] = [],
  wireRows: (holder: HTMLElement) => void = () => {},
): void {
  const card = $<HTMLElement>('.natt', root);
  if (!card) return;
  for (const line of attentionLines()) line.wire?.(card, redraw);
  const all = $<HTMLButtonElement>('#hShowAll', card);
  if (!all) return;
  const showAll = (): void => {
    for (const rest of $$<HTMLElement>('.nmore', card)) {
      const s = sections[Number(rest.dataset.sec)];
      if (s) {
        const list = `natt-${rest.dataset.sec}`;
        const row = (i: number) => s.row(SHOWN_ROWS + i);
        rest.innerHTML = firstRowsPage(list, s.total - SHOWN_ROWS, row);
        wireRows(rest);
        wireRowPages(rest, { list, rows: () => ({ total: s.total - SHOWN_ROWS, row }), wire: wireRows });
      }
      rest.hidden = false;
    }
    card.classList.add('open');
    all.remove();
  };
  all.addEventListener('click', () => {
    showAll();
    keepRowsShown(ALL_REMINDERS, 1);
  });
  if (rowsShown(ALL_REMINDERS) > 0) showAll();
}
