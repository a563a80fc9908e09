// The alarm check panel's markup: the checklist with its fixes, the maker's tip, the test and the log.
import { esc } from '../../core/kit/escape';
import { alarmChecklist, makerTips, type CheckLevel } from './alarm-checklist';
import type { AlarmLogLine, AlarmStatus } from './alarm-status';

const ICONS: Readonly<Record<CheckLevel, string>> = { good: '✅', warn: '⚠', bad: '❌' };
const LOG_LINES = 10;
const TEST_TEXT = 'Tap the test, then lock the phone and put it down. In a minute it should ring like an alarm clock and keep ringing for ' +
  'about a minute and a half (or until you pull down the notifications). If it stays quiet, the lines above - or the phone\'s own battery settings - say why.';

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? '' : 's'}`;

export function alarmCheckMarkup(status: AlarmStatus | null, log: readonly AlarmLogLine[], stamp: (ms: number) => string): string {
  if (!status) {
    return '<div class="alarmcheck"><h3>⏰ Alarm check</h3><p class="muted">Update Barnlow on this phone to check here whether its alarms can ring.</p></div>';
  }
  const rows = alarmChecklist(status);
  const bad = rows.filter((r) => r.ok === 'bad').length;
  const warn = rows.some((r) => r.ok === 'warn');
  let summary = bad > 0 ? `<b class="warn">${esc(`${plural(bad, 'thing')} can stop the alarm on this phone`)}</b>`
    : `<b>${esc(warn ? 'The alarm can ring - it may come late' : 'Nothing found that would stop the alarm')}</b>`;
  if (typeof status.waiting === 'number') summary += esc(` · Android is holding ${plural(status.waiting, 'timer alarm')} now`);
  const list = rows.map((r) => `<div class="acrow ${r.ok}">${ICONS[r.ok]} ${esc(r.text)}` +
    (r.fix !== undefined ? ` <button type="button" class="mini acfix" data-fix="${esc(r.fix)}">${esc(r.btn ?? 'Open')}</button>` : '') + '</div>').join('');
  const tip = makerTips(status.maker);
  const newest = [...log].sort((a, b) => b.at - a.at).slice(0, LOG_LINES);
  const lines = newest.length > 0 ? newest.map((l) => `<div>${esc(`${stamp(l.at)} ${l.text}`)}</div>`).join('') : '<div class="muted">Nothing yet.</div>';
  return '<div class="alarmcheck"><h3>⏰ Alarm check - this phone</h3>' + `<p>${summary}</p>${list}` +
    (tip ? `<p class="muted">${esc(tip)}</p>` : '') +
    '<p><button type="button" class="btn small actest">🔔 Ring a test alarm in 1 minute</button> <button type="button" class="btn small ghost acagain">Check again</button></p>' +
    `<p class="muted">${esc(TEST_TEXT)}</p><details><summary>What the alarm did lately</summary>${lines}</details></div>`;
}
