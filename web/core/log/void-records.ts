// Taking an earlier event back, and undoing that.
import { recordMaker } from './new-record';

export const recVoid = recordMaker<{ id: string; undo?: true }>('rec.void');
