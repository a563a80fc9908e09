// "Cheers on this device" and "⏱ Chore timers": settings of this device, stored at once.
import { esc } from '../../core/kit/escape';
import { $, $$ } from '../../core/kit/dom';
import { toast } from '../../core/kit/toast';
import { mountAlarmCheck } from '../../chores';
import { celebrationsSection, wireCelebrationsSection } from '../../celebrations';
import { devicePrefs, setDevicePrefs } from '../../core/store/device-prefs';

export const TIMER_CHOICES: readonly { key: 'timerAlarm' | 'timerRepeat' | 'timerSound' | 'timerOnPC'; label: string; fallback: string; options: readonly [string, string][] }[] = [
  { key: 'timerAlarm', label: 'Timer alarms on this device', fallback: 'on', options: [['on', 'On'], ['off', 'Off - Countdown only']] },
  {
    key: 'timerRepeat',
    label: 'Ring again',
    fallback: '5',
    options: [['0', 'Once only'], ['2', 'Every 2 minutes'], ['5', 'Every 5 minutes'], ['10', 'Every 10 minutes'], ['15', 'Every 15 minutes']],
  },
  {
    key: 'timerSound',
    label: 'Sound',
    fallback: 'alarm',
    options: [['alarm', 'Alarm (Loud - keeps ringing until you look)'], ['note', 'Notification sound'], ['vibrate', 'Vibrate only']],
  },
  { key: 'timerOnPC', label: 'On this PC', fallback: 'on', options: [['on', 'Show timers + ring'], ['off', "Don't show them here"]] },
];

export function cheersCard(): string {
  const on = devicePrefs().cheers !== 'off';
  return (
    `<div class="card" id="cheersCard"><h2>Cheers on this device</h2>` +
    `<label class="chk"><input type="checkbox" id="sCheers"${on ? ' checked' : ''}> 🎉 Cheer when a chore is checked off here - a "Nice work!" line, confetti for ⭐ chores, the last chore of the day and streaks, and when a parent sends a 👍</label>` +
    `${celebrationsSection()}</div>`
  );
}

export function wireCheersCard(root: ParentNode): void {
  const box = $<HTMLInputElement>('#sCheers', root);
  box?.addEventListener('change', () => {
    setDevicePrefs({ cheers: box.checked ? 'on' : 'off' });
    toast('Saved for this device');
  });
  wireCelebrationsSection(root);
}

export function timersCard(): string {
  const prefs = devicePrefs();
  const rows = TIMER_CHOICES.filter((c) => c.key !== 'timerOnPC' || !/android/i.test(navigator.userAgent)).map((c) => {
    const stored = prefs[c.key];
    const value = stored === undefined || stored === null ? c.fallback : String(stored);
    return (
      `<label>${esc(c.label)} <select data-timer="${c.key}">` +
      c.options.map(([v, label]) => `<option value="${esc(v)}"${v === value ? ' selected' : ''}>${esc(label)}</option>`).join('') +
      `</select></label>`
    );
  });
  return (
    `<div class="card" id="timersCard"><h2>⏱ Chore timers</h2>` +
    `<p class="muted">A chore step can have a timer (Soak 10 minutes, feed after 20). When it runs out, this device rings.</p>` +
    rows.join('') +
    `<p class="muted">A closed parent phone hears of a new timer at its next background check (About every 15 minutes).</p>` +
    `<div id="sAlarmCheck"></div></div>`
  );
}

export function wireTimersCard(root: ParentNode): void {
  for (const select of $$<HTMLSelectElement>('#timersCard [data-timer]', root)) {
    select.addEventListener('change', () => {
      const key = select.dataset.timer ?? '';
      setDevicePrefs({ [key]: key === 'timerRepeat' ? Number(select.value) : select.value });
      toast('Saved for this device');
    });
  }
  const panel = $<HTMLElement>('#sAlarmCheck', root);
  if (panel) mountAlarmCheck(panel);
}
