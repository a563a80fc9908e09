// The youth subsystem's services: the person editor that Settings › People opens.
import { registerService } from '../core/shell/service-registry';
import { appState } from '../core/store/records';
import { personForm } from './person-form';

registerService('personForm', (person) => personForm(appState, person));
