// "Needs attention": every warning of the farm in a fixed order, then the Late and Today reminders.
// Lines of other subsystems come through the home card place at their order; the lines built here
// or next door are called directly at theirs.
import { approvalBanner, myDecisionsBanner, wireApprovalBanner } from '../../../core/fixes/change-requests';
import { $, $$ } from '../../../core/kit/dom';
import { esc } from '../../../core/kit/escape';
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

/** A reminder section as the card shows it: its label and its rows' markup. */
export interface ReminderSection {
  label: string;
  rows: string[];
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
  const total = sections.reduce((n, s) => n + s.rows.length, 0);
  const reminders = sections.filter((s) => s.rows.length > 0).map((s) =>
    `<div class="tsec"><h3>${esc(s.label)} <small>${s.rows.length}</small></h3>` +
    s.rows.map((row, i) => (i < SHOWN_ROWS ? row : `<div class="nmore" hidden>${row}</div>`)).join('') + '</div>').join('');
  const body = lines.length === 0 && total === 0
    ? '<p class="muted">Nothing needs you right now 👍</p>'
    : lines.map((html, i) => `<div class="nline" data-n="${i}">${html}</div>`).join('') + reminders +
      (total > SHOWN_ROWS
        ? `<button type="button" class="mini" id="hShowAll">Show all ${total} reminders</button>` : '');
  return `<div class="card natt"><h3>⚠ Needs attention</h3>${body}</div>`;
}

export function wireNeedsAttention(root: HTMLElement, redraw: () => void): void {
  const card = $<HTMLElement>('.natt', root);
  if (!card) return;
  for (const line of attentionLines()) line.wire?.(card, redraw);
  const all = $<HTMLButtonElement>('#hShowAll', card);
  all?.addEventListener('click', () => {
    for (const el of $$<HTMLElement>('.nmore', card)) el.hidden = false;
    card.classList.add('open');
    all.remove();
  });
}
