// Handing a link to the sitter: the phone's share sheet, else the clipboard, else a notice to copy from.
import { callPhone } from '../../core/bridge';
import { localToday } from '../../core/dates';
import { tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { SitterLink } from '../../core/state/types/devices';
import { sitterLinkUrl } from './link-secrets';
import { sitterDates } from './sitter-card';

/** The message to the sitter; the PIN is never in it. */
export function sitterMessage(link: SitterLink, today: string = localToday()): string {
  return (
    `Hi ${link.name}, here's the farm link for ${sitterDates(link, today)}: ${sitterLinkUrl(link.sid, link.secret)}` +
    (link.pin ? "\nI'll tell you the PIN." : '') +
    "\nIt works on your phone's browser, even with no signal out by the barn (it sends when you're back in range)."
  );
}

export async function shareSitterLink(link: SitterLink): Promise<void> {
  const message = sitterMessage(link);
  if (callPhone('shareText', message, 'Farm link').ok) return;
  try {
    await navigator.clipboard.writeText(message);
    toast(`Copied - paste it in a text to ${link.name}` + (link.pin ? `. Tell them the PIN (${link.pin}) separately` : ''));
  } catch {
    await tell(`Send this to ${link.name}`, message + (link.pin ? `\n\nPIN (tell them separately): ${link.pin}` : ''));
  }
}
