// The problem records this device writes.
import { recordMaker } from '../../core/log/new-record';
import type { EventData } from '../../core/log/event';

export const problemReport = recordMaker<{ id: string } & EventData>('problem.report');
export const problemAck = recordMaker<{ id: string; by: string | null }>('problem.ack');
export const problemFix = recordMaker<{ id: string; by: string | null; note: string; photo: string | null }>('problem.fix');
