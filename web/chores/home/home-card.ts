// One chore of the home screen: in its first assignee's colour, carrying its sole assignee for the
// check-off, with the put-away, edit and skip buttons of the home screen.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { cheerButton, cheerLine, lastCheerLine } from '../cheers/cheer-markup';
import { doneFeedLine, type ChoreCardContext } from '../checkoff/chore-card';
import { choreTarget } from '../checkoff/target';
import { localTime } from '../checkoff/when';
import { choreTimeText, clock12, opensAt, type ChoreDue } from '../../core/queries/chore-schedule';
import { redoneNotes, sentBackNote } from '../sendback/back-notes';
import { stepsLine } from '../steps/steps-line';
import { ANYONE_COLOR } from './tables';

export interface HomeCardOptions {
  /** Shows who the chore is for. */
  who?: boolean;
  /** The smaller card: "Skip" rather than "Skip today". */
  short?: boolean;
  /** Offers skipping (parent mode); on unless false. */
  skip?: boolean;
}

export function whoText(state: AppState, item: ChoreDue): string {
  const names = item.chore.assign.map((pid) => state.people.get(pid)?.name ?? '?');
  return names.length > 0 ? names.join(', ') : 'Anyone';
}

function cardColour(state: AppState, item: ChoreDue): string {
  const first = item.chore.assign[0];
  return (first ? state.people.get(first)?.color : '') || ANYONE_COLOR;
}

function picture(state: AppState, item: ChoreDue): string {
  if (item.done?.photo) return `<img class="thumb chdonephoto" data-pic="${esc(item.done.photo)}" alt="Photo">`;
  const unit = typeof item.chore.uid === 'string' ? state.units.get(item.chore.uid) : undefined;
  return unit?.photo ? `<img class="chpic thumb" data-pic="${esc(unit.photo)}" alt="">` : '';
}

function meta(state: AppState, item: ChoreDue, options: HomeCardOptions, ctx: ChoreCardContext): string {
  const { chore, done } = item;
  const parts: string[] = [];
  const time = choreTimeText(state, chore);
  if (time) parts.push(time);
  if (item.by) parts.push(`⏰ Done by ${clock12(item.by)}`);
  if (item.late) parts.push(`Missed ${shortDate(item.date, ctx.today)}`);
  if (done && item.date < ctx.today) parts.push(`for ${shortDate(item.date, ctx.today)}`);
  if (options.who) parts.push(whoText(state, item));
  if (!done && chore.photo === 'required') parts.push('📷 needed');
  if (done) {
    const name = done.by ? state.people.get(done.by)?.name ?? '' : '';
    parts.push(`✓ ${localTime(done.at)}${name ? ` ${name}` : ''}`);
  }
  return `<div class="chmeta muted">${esc(parts.join(' · '))}</div>`;
}

function extras(state: AppState, item: ChoreDue, ctx: ChoreCardContext): string {
  const { chore, done } = item;
  let html = stepsLine(state, chore, item.date, done !== null, ctx.now);
  if (done) {
    const later = done.log?.[done.log.length - 1]?.text ?? '';
    const note = [done.note, later].filter(Boolean).join(' · ');
    if (note) html += `<div class="chnotetext">${esc(`📝 ${note}`)}</div>`;
    html += doneFeedLine(state, chore.cid, item.date) + cheerLine(state, chore.cid, item.date);
    html += redoneNotes(state, chore.cid, item.date);
  } else {
    html += lastCheerLine(state, chore.cid, item.date);
    const opens = opensAt(state, chore, item.date, ctx.today, ctx.now);
    if (opens) html += `<div class="muted">${esc(`🔒 Opens ${clock12(opens)}`)}</div>`;
    html += sentBackNote(state, chore.cid, item.date);
  }
  return html;
}

function bottomBar(state: AppState, item: ChoreDue, options: HomeCardOptions, ctx: ChoreCardContext): string {
  const { done } = item;
  let left = '';
  let right = '';
  if (done) {
    if (ctx.parent && done.by !== ctx.person) {
      left += '<button type="button" class="mini chsendback">↩ Send back</button> ' + cheerButton(state, item.chore.cid, item.date, done.by, true);
    }
    if (ctx.parent || done.dev === ctx.deviceId) {
      right += `<button type="button" class="mini chnote" title="${done.note ? 'Change the note' : 'Add a note - Talk or type'}">🎤</button>`;
    }
    right += '<button type="button" class="mini hputaway" title="Put this one away - off this screen until tomorrow (it still counts)">📦</button>';
  } else {
    left += '<button type="button" class="mini chcam" title="Check it off with a photo">📷 Photo</button>';
  }
  if (ctx.parent) right += '<button type="button" class="mini hedit" title="Edit this chore (time, days, who, photo...)">✏️</button>';
  if (!done && ctx.parent && options.skip !== false) {
    const label = item.late ? 'Excuse' : options.short ? 'Skip' : 'Skip today';
    right += `<button type="button" class="mini hskip" title="Excuse it - it comes off the list and doesn't count as missed">${label}</button>`;
  }
  return `<div class="hbar"><span>${left}</span><span>${right}</span></div>`;
}

export function homeChoreCard(state: AppState, item: ChoreDue, options: HomeCardOptions, ctx: ChoreCardContext): string {
  const { chore, done } = item;
  const sole = chore.assign.length === 1 ? chore.assign[0]! : '';
  const target = choreTarget(state, chore);
  return `<div class="card chcard hcard${done ? ' isdone' : ''}${item.late ? ' late' : ''}${options.short ? ' short' : ''}"` +
    ` style="border-left-color:${esc(cardColour(state, item))}" data-cid="${esc(chore.cid)}" data-date="${esc(item.date)}" data-key="${esc(item.key)}" data-pid="${esc(sole)}">` +
    `<div class="chleft"><button type="button" class="chdone" title="${done ? 'Undo' : 'Done'}">${done ? '✓' : ''}</button></div>` +
    picture(state, item) +
    `<div class="chbody"><div class="chtitle"><b>${esc(chore.title)}</b>${target ? ` <span class="muted">${esc(target)}</span>` : ''}</div>` +
    meta(state, item, options, ctx) + extras(state, item, ctx) + bottomBar(state, item, options, ctx) + '</div></div>';
}
