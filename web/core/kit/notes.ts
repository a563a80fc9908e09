// The notes widget: a record's running history of notes.
import { recordOf } from '../log/new-record';
import { esc } from './escape';
import { $, $$ } from './dom';
import { modal } from './modal';
import { toast } from './toast';
import { mayChange } from '../authority/device-authority';
import { clockIso } from '../clock';
import { localDateOf, localToday, shortDate, stampClock } from '../dates';
import type { EventData } from '../log/event';
import type { NoteEntry } from '../state/types/notes';
import { devicePrefs } from '../store/device-prefs';
import { appendEvents, appState, deviceId } from '../store/records';
import { isParentMode } from '../authority/parent-mode';
import { errorText } from '../error-text';
import { canListen, voiceField, wireVoiceFields } from './voice-hook';

/** The person's name, else "Someone". */
export function personName(pid: string | null | undefined): string {
  const person = pid ? appState.people.get(pid) : undefined;
  return person?.name ? person.name : 'Someone';
}

/** "" today, else the short date and a blank; then the local time. Both days are the device's own. */
export function noteWhen(stamp: string): string {
  const date = localDateOf(stamp);
  const day = date === localToday() ? '' : shortDate(date) + ' ';
  return day + stampClock(stamp);
}

/** One note as a line: who and when, then the text. */
export function noteLine(entry: NoteEntry, extraHtml = ''): string {
  const when = `${personName(entry.by)} · ${noteWhen(entry.at)}${entry.edited ? ' (changed)' : ''}`;
  return `<div class="tdetail plog1"><span class="muted">${esc(when)}</span> ${esc(entry.text)}${extraHtml}</div>`;
}

/** The person who uses this device, or null. */
export function currentPerson(): string | null {
  const prefs = devicePrefs();
  if (prefs.person) return prefs.person;
  return appState.devices.get(deviceId())?.pid ?? null;
}

/** The last notes, the earlier ones folded. */
export function noteThread(entries: readonly NoteEntry[], shown = 2): string {
  if (entries.length === 0) return '';
  if (shown <= 0 || entries.length <= shown) {
    return `<div class="plog">${entries.map((e) => noteLine(e)).join('')}</div>`;
  }
  const earlier = entries.slice(0, entries.length - shown);
  const last = entries.slice(entries.length - shown);
  const n = earlier.length;
  return (
    `<div class="plog"><details><summary class="muted">${n} earlier note${n === 1 ? '' : 's'}</summary>` +
    earlier.map((e) => noteLine(e)).join('') +
    `</details>${last.map((e) => noteLine(e)).join('')}</div>`
  );
}

export interface NoteHistoryOptions {
  title: string;
  kind: string;
  key: EventData;
  first: { label: string; text: string };
  log: () => readonly NoteEntry[];
  placeholder?: string;
  talkNow?: boolean;
  /** The line above the new-note box. */
  hint?: string;
  /** Runs after a note was added. */
  afterAdd?: () => void;
  /** The new note's box starts with this text (a history reopened keeps what was being typed). */
  draft?: string;
}

/** The dialog of a record's whole note history, with a box for a new note. */
export function noteHistory(options: NoteHistoryOptions): HTMLElement {
  const now = clockIso();
  const parent = isParentMode();
  const lines = options
    .log()
    .map((entry) => {
      const canChange = mayChange(entry, deviceId(), parent, now);
      const buttons = canChange
        ? ` <button type="button" class="mini pnEd" data-n="${esc(entry.id)}">Change</button>` +
          `<button type="button" class="mini pnX" data-n="${esc(entry.id)}" title="Take it off">✕</button>`
        : '';
      return noteLine(entry, buttons);
    })
    .join('');
  const list =
    `<div class="plog phist"><div class="plog1"><span class="muted">${esc(options.first.label)}</span> ` +
    `${esc(options.first.text || '(no note)')}</div>${lines}</div>`;
  const body =
    list +
    `<p class="muted">${esc(options.hint ?? "Add what's new - it goes in under the others.")}</p>` +
    voiceField('snN', options.draft ?? '', options.placeholder ?? 'Optional', true);
  let box: HTMLElement | null = null;
  const reopen = () =>
    noteHistory({ ...options, talkNow: false, draft: box ? ($<HTMLTextAreaElement>('#snN', box)?.value ?? '') : '' });
  box = modal(
    options.title,
    body,
    async (root) => {
      const note = ($<HTMLTextAreaElement>('#snN', root)?.value ?? '').trim();
      if (!note) {
        toast('Type or talk in the new note');
        return false;
      }
      await appendEvents(recordOf(options.kind, { ...options.key, note, by: currentPerson() }));
      toast('Note added');
      options.afterAdd?.();
      return true;
    },
    'Add note',
  );
  for (const button of $$<HTMLButtonElement>('.pnEd', box)) {
    button.addEventListener('click', () => {
      const entry = options.log().find((e) => e.id === button.dataset.n);
      const line = button.closest('.plog1');
      if (!entry || !line) return;
      line.innerHTML =
        `<textarea class="pnT" rows="2">${esc(entry.text)}</textarea>` +
        `<button type="button" class="mini pnS">Save</button>`;
      $('.pnS', line)?.addEventListener('click', async () => {
        const note = ($<HTMLTextAreaElement>('.pnT', line)?.value ?? '').trim();
        if (!note) return;
        try {
          await appendEvents(recordOf(options.kind, { ...options.key, edit: entry.id, note, by: currentPerson() }));
        } catch (err) {
          toast("Couldn't save: " + errorText(err));
          return;
        }
        toast('Note changed');
        reopen();
      });
    });
  }
  for (const button of $$<HTMLButtonElement>('.pnX', box)) {
    button.addEventListener('click', async () => {
      try {
        await appendEvents(recordOf(options.kind, { ...options.key, edit: button.dataset.n, removed: true, by: currentPerson() }));
      } catch (err) {
        toast("Couldn't save: " + errorText(err));
        return;
      }
      toast('Note taken off');
      reopen();
    });
  }
  wireVoiceFields(box);
  const mic = $<HTMLButtonElement>('.vmic', box);
  if (options.talkNow && canListen() && mic) mic.click();
  else $<HTMLTextAreaElement>('#snN', box)?.focus();
  return box;
}
