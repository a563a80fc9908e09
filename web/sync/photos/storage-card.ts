// The Settings card "Where your records and pictures are kept".
import { esc } from '../../core/kit/escape';
import type { PhotoStatus } from './photo-sync';

function plural(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}

export function storageCard(keeper: boolean, phone: boolean, status: PhotoStatus | null, syncOn: boolean): string {
  const what = keeper ? 'everything' : 'every record, plus full-size pictures of its own project and small previews of the rest';
  let counts = '';
  if (status) {
    counts = `${plural(status.full, 'full-size picture', 'full-size pictures')} and ${plural(status.previews, 'preview', 'previews')} here, of ${status.total}.`;
    if (status.waiting > 0) {
      counts += keeper
        ? ` ${status.waiting} still on their way to the other parent devices.`
        : ` ${status.waiting} still on their way to the PC / parent phones.`;
    } else if (syncOn) counts += ' The PC and parent phones have them all.';
  }
  return (
    `<div class="card" id="storageCard"><h2>Where your records and pictures are kept</h2>` +
    `<p>${esc(`This ${phone ? 'phone' : 'PC'} keeps ${what}.`)}</p>` +
    (counts ? `<p>${esc(counts)}</p>` : '') +
    `<p class="muted">The PC and the parent phones keep every picture in full. Kids' phones and the browser copy keep every record, ` +
    `full-size pictures of their own person's animals, chores and money, and small previews of the rest - tap a preview to load the full picture. ` +
    `The sync server holds a picture only until every parent device has it, plus 14 days.</p></div>`
  );
}
