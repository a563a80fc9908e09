// Showing alerts: a text inside the program, a chime, and the host's notifications when allowed.
import { cut, listText, withoutLead, type Alert } from './alert-texts';
import type { ArrivalGroup } from './arrival-plan';

/** Where alerts go; the live program fills these with the toast, the tones and the host's service. */
export interface AlertOutlets {
  sink(text: string): void;
  chime(): void;
  lowChime(): void;
  /** Each alert as a notification, when permission is granted; failures are ignored. */
  notify(alerts: readonly Alert[]): void;
  cheerNotice(alerts: readonly Alert[]): void;
  problemPopup(): void;
  quiet(): boolean;
  hold(alerts: readonly Alert[]): void;
}

const NOTIFY_ONE_BY_ONE = 4;

/** Check-off alerts: the chime, one text inside the program, and up to 4 notifications (more become one). */
export function showAlerts(alerts: readonly Alert[], out: AlertOutlets): void {
  if (alerts.length === 0) return;
  out.chime();
  const titles = alerts.map((a) => withoutLead(a.title, '✓ '));
  out.sink(alerts.length === 1
    ? `${cut(alerts[0]!.title, 90)}\n${cut(alerts[0]!.body, 140)}`
    : listText(`${alerts.length} chores done:`, titles));
  out.notify(alerts.length > NOTIFY_ONE_BY_ONE
    ? [{ title: `${alerts.length} chores done`, body: cut(titles.join(', '), 300) }]
    : alerts);
}

/** Each group of arrivals as it asks; check-offs wait while the quiet hours last. */
export function showArrivalGroups(groups: readonly ArrivalGroup[], out: AlertOutlets): void {
  for (const group of groups) {
    switch (group.show) {
      case 'problems':
        out.notify(group.notify);
        out.problemPopup();
        break;
      case 'text':
        if (group.sound === 'low') out.lowChime();
        else out.chime();
        out.sink(group.text);
        out.notify(group.notify);
        break;
      case 'cheer':
        out.chime();
        out.cheerNotice(group.cheers);
        out.notify(group.notify);
        break;
      case 'checkoffs':
        if (out.quiet()) out.hold(group.alerts);
        else showAlerts(group.alerts, out);
        break;
    }
  }
}
